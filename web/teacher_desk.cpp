// The teacher's web page's program: the classroom's own code, compiled to
// WebAssembly, behind a few plain C functions that the page's script calls
// (teacher.js, through the runtime's ccall). Nothing here reaches the
// network; the page gets every output as text or bytes and offers it as a
// download.
//
// Texts come back as UTF-8 in a buffer of the program's that holds the last
// answer until the next call. The passphrase comes in as UTF-8 bytes that
// the page has put into the program's memory and overwrites as soon as the
// class list is worked out. Only the class list stays, for the answer keys
// of codes typed in later, until the page asks to forget it.
#include "class_list.h"
#include "class_outputs.h"
#include "handout.h"
#include "qti_package.h"
#include "translations.h"
#include "typed_input.h"

#include <QCoreApplication>
#include <QLocale>

#include <emscripten/emscripten.h>

#include <optional>
#include <string_view>
#include <vector>

namespace quorvane {

namespace {

// A class as the page makes it: the class list from the passphrase, the
// students asked for, and their answer keys, worked out a few at a time so
// that the page can show how far it has got.
struct Desk {
    std::optional<ClassList> list;
    ClassDetails details;
    std::vector<ClassMember> members;
    std::vector<StudentKey> keys;
    QByteArray answer; // the last text or bytes handed to the page
};

Desk &TheDesk()
{
    static Desk desk;
    return desk;
}

const char *Answer(const QString &text)
{
    TheDesk().answer = text.toUtf8();
    return TheDesk().answer.constData();
}

QString FromPage(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

} // namespace quorvane

using namespace quorvane;

extern "C" {

// Starts the program with its texts in the page's language (de, pt_BR,
// zh_CN, en).
EMSCRIPTEN_KEEPALIVE void desk_start(const char *language)
{
    static int argc = 1;
    static char name[] = "quorvane";
    static char *argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    new QCoreApplication(argc, argv);
    InstallTranslations(*QCoreApplication::instance(), QLocale(FromPage(language)));
}

// The reasons why what is typed is refused, each empty when it is fine.
EMSCRIPTEN_KEEPALIVE const char *desk_passphrase_refusal(const char *bytes, std::size_t length)
{
    return Answer(PassphraseRefusal(std::string_view(bytes, length)));
}

EMSCRIPTEN_KEEPALIVE const char *desk_class_size_refusal(const char *size)
{
    QString refusal;
    return Answer(ReadClassSize(FromPage(size), refusal) ? QString() : refusal);
}

// An empty address is no site: the outputs have no links.
EMSCRIPTEN_KEEPALIVE const char *desk_site_refusal(const char *site)
{
    return Answer(*site ? SiteRefusal(FromPage(site)) : QString());
}

EMSCRIPTEN_KEEPALIVE const char *desk_class_name_refusal(const char *name)
{
    return Answer(ClassNameRefusal(FromPage(name)));
}

// Works out the class list from the passphrase and gives its fingerprint;
// empty when it cannot (not enough memory for the passphrase hash).
EMSCRIPTEN_KEEPALIVE const char *desk_open(const char *bytes, std::size_t length)
{
    Desk &desk = TheDesk();
    desk = {};
    desk.list = ClassList::FromPassphrase(std::string_view(bytes, length));
    return Answer(desk.list ? QString::fromStdString(desk.list->Fingerprint()) : QString());
}

// The first size students, linked to the site and named as given; their
// keys are worked out by desk_work_out_keys.
EMSCRIPTEN_KEEPALIVE void desk_begin(int size, const char *site, const char *name)
{
    Desk &desk = TheDesk();
    if (!desk.list)
        return;
    desk.details = {QString::fromStdString(desk.list->Fingerprint()), FromPage(name).trimmed(), FromPage(site)};
    desk.members = FirstStudents(*desk.list, size);
    desk.keys.clear();
}

// Works out up to count more keys; gives how many are done.
EMSCRIPTEN_KEEPALIVE int desk_work_out_keys(int count)
{
    Desk &desk = TheDesk();
    while (count-- > 0 && desk.keys.size() < desk.members.size())
        desk.keys.push_back(KeyOf(desk.members[desk.keys.size()]));
    return static_cast<int>(desk.keys.size());
}

// The outputs, as the command line prints them for the same passphrase,
// class size, address, name and language: the handout, the text key, the
// CSV key and the GIFT questions as text; the QTI package as bytes, whose
// length desk_answer_length gives.
EMSCRIPTEN_KEEPALIVE const char *desk_handout()
{
    return Answer(ClassHandout(TheDesk().members, TheDesk().details));
}

EMSCRIPTEN_KEEPALIVE const char *desk_key_text()
{
    return Answer(AnswerKeyText(TheDesk().keys, TheDesk().details));
}

EMSCRIPTEN_KEEPALIVE const char *desk_key_csv()
{
    return Answer(AnswerKeyCsv(TheDesk().keys, TheDesk().details));
}

EMSCRIPTEN_KEEPALIVE const char *desk_gift()
{
    return Answer(AnswerKeyGift(TheDesk().keys, TheDesk().details));
}

EMSCRIPTEN_KEEPALIVE const char *desk_qti()
{
    TheDesk().answer = QtiPackage(TheDesk().keys, TheDesk().details);
    return TheDesk().answer.constData();
}

EMSCRIPTEN_KEEPALIVE int desk_answer_length()
{
    return static_cast<int>(TheDesk().answer.size());
}

// The answer key of one code of the class, as --answer-key prints it;
// empty, with the reason in desk_code_refusal, when it has none.
EMSCRIPTEN_KEEPALIVE const char *desk_code_refusal(const char *code)
{
    QString refusal;
    if (TheDesk().list)
        MemberWithCode(*TheDesk().list, FromPage(code), refusal);
    return Answer(refusal);
}

EMSCRIPTEN_KEEPALIVE const char *desk_answer_key(const char *code)
{
    const Desk &desk = TheDesk();
    QString refusal;
    const std::optional<ClassMember> member = desk.list ? MemberWithCode(*desk.list, FromPage(code), refusal)
                                                        : std::nullopt;
    return Answer(member ? AnswerKeyText({KeyOf(*member)}, desk.details) : QString());
}

// Drops the class list and everything made from it.
EMSCRIPTEN_KEEPALIVE void desk_forget()
{
    TheDesk() = {};
}

} // extern "C"
