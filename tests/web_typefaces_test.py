#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The site's typefaces against the window's texts: every character of every
# translation (sources and translations alike) is drawn by the site's cut of
# Liberation Sans, or by the typeface that the page loads for that language
# (sizes.json), so that no text of the window shows empty boxes in a
# browser; and the cut carries no Reserved Font Name of its source's
# licence, as the SIL Open Font License asks of a changed copy.
#
# Usage: web_typefaces_test.py SITE TS_FILE...
import html
import json
import os
import re
import sys

from fontTools.ttLib import TTFont

RESERVED_NAMES = ('Liberation', 'Arimo')
FACE_NAMES = (1, 3, 4, 6, 16, 17)  # family, unique id, full, PostScript, typographic


def characters_of(face):
    return set(face.getBestCmap())


def face_of(site, typeface):
    return TTFont(os.path.join(site, typeface), fontNumber=0)


def texts_of(ts_file):
    """The sources and translations of a .ts file, as one string."""
    with open(ts_file, encoding='utf-8') as ts:
        xml = ts.read()
    parts = re.findall(r'<(?:source|translation|numerusform)[^>]*>(.*?)</', xml, flags=re.S)
    # The texts are XML-escaped; rich texts inside them are escaped twice.
    return ''.join(re.sub(r'<[^>]+>', '', html.unescape(html.unescape(part))) for part in parts)


def main(site, ts_files):
    with open(os.path.join(site, 'sizes.json'), encoding='utf-8') as sizes:
        loaded = json.load(sizes)
    failures = []
    checks = 0

    # What every face that every page loads draws (a text may be bold or
    # not).
    base = None
    for typeface in loaded['typefaces']:
        face = face_of(site, typeface)
        drawn = characters_of(face)
        base = drawn if base is None else base & drawn
        names = face['name']
        reserved = sorted({f'{record.nameID} "{record.toUnicode()}"' for record in names.names
                           if record.nameID in FACE_NAMES
                           and any(name in record.toUnicode() for name in RESERVED_NAMES)})
        if reserved:
            failures.append(f'{typeface}: names {", ".join(reserved)} carry a reserved name')
        checks += 1

    for ts_file in ts_files:
        language = re.search(r'_([a-z]{2})(?:_[A-Z]{2})?\.ts$', ts_file).group(1)
        drawn = set(base)
        for typeface in loaded['typefacesByLanguage'].get(language, []):
            drawn |= characters_of(face_of(site, typeface))
        missing = sorted({c for c in texts_of(ts_file) if ord(c) >= 0x20 and ord(c) not in drawn})
        if missing:
            failures.append(f'{os.path.basename(ts_file)}: no typeface of the page draws '
                            + ' '.join(f'{c} (U+{ord(c):04X})' for c in missing))
        checks += 1

    for failure in failures:
        print(f'FAIL: {failure}')
    print(f'{checks - len(failures)} passed, {len(failures)} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit('usage: web_typefaces_test.py SITE TS_FILE...')
    sys.exit(main(sys.argv[1], sys.argv[2:]))
