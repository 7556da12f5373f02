# The browser build, shared by scripts/web, scripts/test and scripts/bench:
# Qt for WebAssembly built once from Debian's own qt6-base source with
# Debian's emscripten, kept in a cache outside the tree, then Quorvane built
# with it into a static site. Sourced after common.sh, not run.

CACHE_HOME=${XDG_CACHE_HOME:-$HOME/.cache}/quorvane
WEB_BUILD=$ROOT/build-web
WEB_SITE=$WEB_BUILD/site

# Debian's emscripten runs its JavaScript tools with node and needs Debian's
# own node modules (acorn), wherever node itself comes from.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Prints a progress line for a stage of the browser build.
stage() {
    echo "== web: $*"
}

# Stops with the stage that failed and why.
stage_failed() {
    echo "scripts/web: $1 failed: $2" >&2
    exit 1
}

installed_version() {
    dpkg-query -W -f='${Version}' "$1"
}

# Qt for WebAssembly's configuration: static (the only way Qt builds for
# the browser), single-threaded, optimised for size, with WebAssembly's SIMD
# instructions for the raster painter's fills and blends (as SSE2), and only
# what the window needs. The wasm platform draws through OpenGL ES and EGL.
# Off: the modules the program does not use (network, SQL, D-Bus, printing,
# concurrency, tests, XML), and the widgets and features it never shows,
# which would otherwise come along with the styles and QWidget (Qt 6.4
# cannot leave out QToolBar, and so QMainWindow, nor QFileSystemModel).
# Also off: the built-in copy of the MIME database (0.3 MB packed, linked
# although the window never asks for a MIME type) and the Markdown reader,
# which no text of the window needs. (Qt 6.4 cannot be configured without
# regular expressions: it requires PCRE2 even then.)
QT_WASM_OPTIONS=(
    -DCMAKE_BUILD_TYPE=MinSizeRel -DQT_HOST_PATH=/usr -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_thread=OFF -DFEATURE_opengl=ON -DFEATURE_egl=ON -DFEATURE_sse2=ON
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF
)
for feature in style_stylesheet graphicsview graphicseffect filedialog mdiarea calendarwidget \
    datetimeedit dockwidget tableview treeview columnview listwidget treewidget tablewidget \
    gestures scroller textodfwriter textmarkdownwriter undocommand undostack undogroup undoview wizard \
    fontdialog colordialog progressdialog errormessage splashscreen lcdnumber dial fontcombobox \
    keysequenceedit commandlinkbutton toolbox tabwidget tabbar statusbar \
    mimetype_database textmarkdownreader; do
    QT_WASM_OPTIONS+=("-DFEATURE_$feature=OFF")
done

# The cached Qt for WebAssembly, keyed by the Debian versions of the Qt
# source (the host's Qt, whose tools it uses) and of emscripten, and by its
# configuration.
qt_wasm_prefix() {
    local configuration
    configuration=$(printf '%s\n' "${QT_WASM_OPTIONS[@]}" | md5sum | cut -c1-8)
    echo "$CACHE_HOME/qt6-base-$(installed_version qt6-base-dev)-wasm-emscripten-$(installed_version emscripten)-$configuration"
}

# Where the host Qt's CMake packages are (Debian puts them under the
# multiarch folder, not the prefix's lib/cmake).
host_qt_cmake_dir() {
    dirname "$(dirname "$(dpkg-query -L qt6-base-dev | grep -m1 /Qt6HostInfoConfig.cmake)")"
}

# Qt's configuration reads the emscripten SDK's layout from EMSDK: a folder
# whose .emscripten names upstream/emscripten, holding emcc beside the rest
# of emscripten. Debian's emscripten keeps its commands in /usr/bin, so this
# makes such a folder of links to it.
emsdk_layout() {
    local emsdk=$CACHE_HOME/emsdk-layout
    local root=$emsdk/upstream/emscripten
    mkdir -p "$root"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
    ln -sfn /usr/share/emscripten/* "$root/"
    ln -sfn /usr/bin/emcc /usr/bin/em++ "$root/"
    echo "$emsdk"
}

# fetch_debian_source PACKAGE INTO: fetches the Debian source of an
# installed binary package into INTO/source, of the version installed where
# the archive has it, else of the archive's with the same upstream version
# (a security update's source may be in another archive). The machine's apt
# configuration stays as it is: a private sources list and lists folder name
# the archive that the configuration already uses. Where that archive lacks
# the Debian part of a source (its patches and packaging) but has its
# upstream tarball, the tarball is checked against the source's signed
# description and unpacked alone, with a note.
fetch_debian_source() {
    local package=$1 into=$2 mirror name installed version apt_dir
    read -r name installed < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$package")
    mirror=$(debian12_mirror)
    [[ -n $mirror ]] || stage_failed "fetching $name's source" "the apt configuration names no Debian 12 archive"
    apt_dir=$into/apt
    mkdir -p "$apt_dir/lists/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
        >"$apt_dir/sources.list"
    local apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/none"
                       -o "Dir::State::Lists=$apt_dir/lists" -o Debug::NoLocking=1
                       -o APT::Sandbox::User=root)
    apt-get "${apt_options[@]}" -qq update ||
        stage_failed "fetching $name's source" "apt-get update of the source lists from $mirror did not succeed"
    version=$installed
    if ! apt-cache "${apt_options[@]}" showsrc "$name" | grep -qxF "Version: $installed"; then
        version=$(apt-cache "${apt_options[@]}" showsrc "$name" | sed -n "s/^Version: //p" |
                  grep -m1 -F "${installed%-*}-" || true)
        [[ -n $version ]] || stage_failed "fetching $name's source" "the archive has no $name like $installed"
    fi
    local dsc=${name}_${version#*:}.dsc upstream=${version#*:}
    upstream=${upstream%-*}
    (
        cd "$into"
        apt-get "${apt_options[@]}" -qq source --download-only "$name=$version" >download.log 2>&1 || true
        dpkg-source -x "$dsc" source >dpkg-source.log 2>&1 && exit 0
        # The upstream tarball alone, with the checksum that the source's
        # description (listed in the archive's signed index) gives it.
        local orig
        orig=$(compgen -G "${name}_$upstream.orig.tar.*" | head -1)
        [[ -f $dsc && -n $orig ]] || exit 1
        grep -q "^ $(sha256sum "$orig" | cut -d' ' -f1) [0-9]* $orig\$" "$dsc" || exit 1
        rm -rf source && mkdir source && tar -xf "$orig" -C source --strip-components=1 || exit 1
        echo "== web: the archive lacks Debian's packaging of $name $version; building its upstream tarball" >&2
    ) || stage_failed "fetching $name's source" "apt-get source $name=$version from $mirror did not succeed"
}

# Builds Qt for WebAssembly into the cache unless it is there already, and
# prints its folder. Takes 10 to 15 minutes on two cores.
ensure_qt_wasm() {
    local prefix work emsdk
    prefix=$(qt_wasm_prefix)
    if [[ -f $prefix/.complete ]]; then
        echo "$prefix"
        return 0
    fi
    work=$prefix.work
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    emsdk=$(emsdk_layout)

    stage "fetching Debian's qt6-base source $(installed_version qt6-base-dev)" >&2
    fetch_debian_source qt6-base-dev "$work" >&2

    stage "configuring Qt for WebAssembly (emscripten $(installed_version emscripten))" >&2
    EMSDK=$emsdk cmake -S "$work/source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH_CMAKE_DIR="$(host_qt_cmake_dir)" "${QT_WASM_OPTIONS[@]}" \
        >"$work/configure.log" 2>&1 ||
        stage_failed "configuring Qt for WebAssembly" "see $work/configure.log"

    stage "building Qt for WebAssembly (10 to 15 minutes on two cores)" >&2
    EMSDK=$emsdk cmake --build "$work/build" >"$work/build.log" 2>&1 ||
        stage_failed "building Qt for WebAssembly" "see $work/build.log"
    stage "installing Qt for WebAssembly into $prefix" >&2
    cmake --install "$work/build" >"$work/install.log" 2>&1 ||
        stage_failed "installing Qt for WebAssembly" "see $work/install.log"
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "$prefix"
}

# The C and C++ libraries that the teacher's page needs, by the Debian
# package whose version the desktop program links: libsodium (Argon2id and
# BLAKE2b for the class lists), qrcodegen (the handout's QR codes), zlib and
# minizip (the QTI package's zip). Each is built for WebAssembly from
# Debian's source of that version, statically and optimised for size, into
# one prefix in the cache (wasm_libraries_prefix), with pkg-config files
# that name what they install. The recipe's version is part of the key.
WASM_LIBRARY_RECIPE=1
WASM_LIBRARIES=(libsodium-dev libqrcodegencpp-dev zlib1g-dev libminizip-dev)

wasm_libraries_prefix() {
    local key
    key=$( (echo "$WASM_LIBRARY_RECIPE"
            for package in "${WASM_LIBRARIES[@]}"; do installed_version "$package"; echo; done) | md5sum | cut -c1-8)
    echo "$CACHE_HOME/wasm-libraries-emscripten-$(installed_version emscripten)-$key"
}

# build_wasm_library PACKAGE SOURCE PREFIX: one library's recipe.
build_wasm_library() {
    local package=$1 source=$2 prefix=$3
    local flags=(CFLAGS=-Os "CPPFLAGS=-I$prefix/include" "LDFLAGS=-L$prefix/lib")
    case $package in
    libsodium-dev)
        # Debian's source has no configure script; autogen.sh would
        # download, autoreconf does not. The minimal build has all that the
        # class lists use.
        (cd "$source" && autoreconf -fi && emconfigure ./configure --prefix="$prefix" --host=wasm32-unknown-emscripten \
            --disable-shared --enable-static --enable-minimal --disable-ssp --disable-asm --without-pthreads \
            "${flags[@]}" && emmake make -j"$(nproc)" install) ;;
    libqrcodegencpp-dev)
        (cd "$source/cpp" && emmake make libqrcodegencpp.a CXX=em++ AR=emar CXXFLAGS="-std=c++11 -Os") &&
            install -D -m 644 "$source/cpp/libqrcodegencpp.a" "$prefix/lib/libqrcodegencpp.a" &&
            install -D -m 644 "$source/cpp/qrcodegen.hpp" "$prefix/include/qrcodegen/qrcodegen.hpp" &&
            printf '%s\n' "prefix=$prefix" 'includedir=${prefix}/include/qrcodegen' 'libdir=${prefix}/lib' '' \
                'Name: qrcodegencpp' 'Description: QR Code generator library, C++' 'Version: 1.8.0' \
                'Libs: -L${libdir} -lqrcodegencpp' 'Cflags: -I${includedir}' \
                >"$prefix/lib/pkgconfig/qrcodegencpp.pc" ;;
    zlib1g-dev)
        (cd "$source" && CHOST=wasm32 CC=emcc AR=emar RANLIB=emranlib CFLAGS=-Os ./configure --static \
            --prefix="$prefix" && emmake make -j"$(nproc)" libz.a && make install) ;;
    libminizip-dev)
        (cd "$source" && autoreconf -fi && emconfigure ./configure --prefix="$prefix" \
            --host=wasm32-unknown-emscripten --disable-shared --enable-static "${flags[@]}" &&
            emmake make -j"$(nproc)" install) ;;
    esac
}

# Builds the libraries into the cache unless they are there already, and
# prints their prefix. Takes two minutes or so.
ensure_wasm_libraries() {
    local prefix work package
    prefix=$(wasm_libraries_prefix)
    if [[ -f $prefix/.complete ]]; then
        echo "$prefix"
        return 0
    fi
    work=$prefix.work
    rm -rf "$work" "$prefix"
    mkdir -p "$work" "$prefix/lib/pkgconfig" "$prefix/include"
    for package in "${WASM_LIBRARIES[@]}"; do
        mkdir -p "$work/$package"
        stage "fetching and building $(dpkg-query -W -f='${source:Package} ${source:Version}' "$package") for WebAssembly" >&2
        fetch_debian_source "$package" "$work/$package" >&2
        build_wasm_library "$package" "$work/$package/source" "$prefix" >"$work/$package/build.log" 2>&1 ||
            stage_failed "building $package for WebAssembly" "see $work/$package/build.log"
    done
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "$prefix"
}

# Builds Quorvane for the browser with the cached Qt (building that first if
# need be) into build-web/, whose site/ folder is then the whole static site.
build_web_site() {
    local qt libraries emsdk
    qt=$(ensure_qt_wasm)
    libraries=$(ensure_wasm_libraries)
    emsdk=$(emsdk_layout)
    stage "building Quorvane for WebAssembly into $WEB_SITE"
    if ! configured_with "$WEB_BUILD" "$qt $libraries"; then
        # Afresh, since the cache holds the toolchain of the Qt it was made
        # with. Qt Linguist's tools, which compile the translations, are the
        # host's.
        mkdir -p "$WEB_BUILD"
        EMSDK=$emsdk "$qt/bin/qt-cmake" --fresh -S "$ROOT" -B "$WEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
            -DQt6LinguistTools_DIR="$(host_qt_cmake_dir)/Qt6LinguistTools" -DQUORVANE_WASM_LIBRARIES="$libraries" \
            >"$WEB_BUILD/configure.log" 2>&1 ||
            stage_failed "configuring Quorvane for WebAssembly" "see $WEB_BUILD/configure.log"
        remember_options "$WEB_BUILD" "$qt $libraries"
    fi
    EMSDK=$emsdk cmake --build "$WEB_BUILD" || stage_failed "building Quorvane for WebAssembly" "see above"
}

# Installs the npm packages of the tests and benchmarks (pinned in
# tests/browser/package-lock.json: the browser driver, a PNG reader, a GIFT
# parser) into build-web/node/, and prints its node_modules folder. The
# driver runs Debian's Chromium: no browser is downloaded.
ensure_browser_driver() {
    local node=$WEB_BUILD/node
    mkdir -p "$node"
    if ! cmp -s "$ROOT/tests/browser/package-lock.json" "$node/package-lock.json" || [[ ! -d $node/node_modules ]]; then
        stage "installing the tests' npm packages" >&2
        cp "$ROOT/tests/browser/package.json" "$ROOT/tests/browser/package-lock.json" "$node/"
        (cd "$node" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent) >&2 ||
            stage_failed "installing the tests' npm packages" "npm ci in $node did not succeed"
    fi
    echo "$node/node_modules"
}

# package_web_site FOLDER: packs the built site for a school's web server:
# a folder named for the release with the site and the hosting guide
# (web/HOSTING.txt), as a .tar.gz and a .zip in FOLDER, and prints their
# names.
package_web_site() {
    local into=$1 version name staging
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WEB_BUILD/CMakeCache.txt")
    name=quorvane-site-$version
    staging=$(mktemp -d)
    mkdir -p "$into"
    into=$(cd "$into" && pwd)
    rm -f "$into/$name.tar.gz" "$into/$name.zip"
    cp -r "$WEB_SITE" "$staging/$name"
    cp "$ROOT/web/HOSTING.txt" "$staging/$name/HOSTING.txt"
    tar -C "$staging" --owner=0 --group=0 -czf "$into/$name.tar.gz" "$name"
    (cd "$staging" && python3 -m zipfile -c "$into/$name.zip" "$name")
    rm -rf "$staging"
    echo "$into/$name.tar.gz"
    echo "$into/$name.zip"
}
