/*
 * Checks what a teacher types: sample codes, the class size, the web site's address, the class
 * name and the passphrase. Each check gives a value or an empty string when the input passes, and
 * otherwise a refusal as a sentence in the user's language. Wherever the typed text is quoted
 * back, OnOneLine first makes control characters and line breaks visible, so the refusal stays on
 * one line.
 */
#include "typed_input.h"

#include "class_list.h"
#include "class_outputs.h"
#include "handout.h"
#include "sample_code.h"

#include <QCoreApplication>
#include <QUrl>

namespace quorvane {

namespace {

// The texts in the user's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(TypedInput)
};

} // namespace

// C0 controls become their control pictures by adding 0x2400 (a tab, 0x09, becomes U+2409; a line
// feed, 0x0A, becomes U+240A), DEL becomes U+2421, and the other controls and Unicode's line and
// paragraph separators become U+FFFD. The first branch handles the C0 controls before the category
// test.
QString OnOneLine(const QString &typed)
{
    QString shown = typed;
    for (QChar &c : shown) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode()); // the control pictures, ␀ to ␟
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421); // ␡
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                 c == QChar::ParagraphSeparator)
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

std::optional<std::uint32_t> ReadCode(const QString &text, QString &refusal)
{
    const CodeReading reading = ReadSampleCode(text.toStdString());
    if (reading.sample)
        return reading.sample;
    switch (reading.fault) {
    case CodeFault::WrongLength:
        refusal = Text::tr("%1 is not a sample code: a code has %2 characters, this one has %3")
                      .arg(OnOneLine(text), QString::number(kCodeLength), QString::number(reading.length));
        break;
    case CodeFault::OutsideAlphabet:
        // The character outside the alphabet comes as one UCS-4 code point, so a character beyond
        // U+FFFF is shown whole; it goes through OnOneLine in case it is a control.
        refusal = Text::tr("%1 is not a sample code: '%2' is not one of its characters (%3)")
                      .arg(OnOneLine(text), OnOneLine(QString::fromUcs4(&reading.outsideAlphabet, 1)),
                           QString::fromLatin1(kCodeAlphabet.data(), kCodeAlphabet.size()));
        break;
    case CodeFault::WrongCheck:
        refusal = Text::tr("%1 is not a sample code: its check character does not match, a character is "
                           "mistyped")
                      .arg(OnOneLine(text));
        break;
    }
    return std::nullopt;
}

// Empty when the text is a code, since ReadCode only sets the refusal when it returns no sample.
QString CodeRefusal(const QString &text)
{
    QString refusal;
    ReadCode(text, refusal);
    return refusal;
}

std::optional<int> ReadClassSize(const QString &text, QString &refusal)
{
    bool number = false;
    // Spaces around the number are ignored, so " 24 " reads as 24; "24.5" and "" are not whole
    // numbers, and "0" reads but fails the range.
    const int size = text.trimmed().toInt(&number);
    if (number && size >= 1 && size <= kLargestClass)
        return size;
    // Text that is empty once trimmed gets its own sentence, not a quotation of nothing.
    refusal = text.trimmed().isEmpty()
                  ? Text::tr("the number of students is missing: a whole number from 1 to %1").arg(kLargestClass)
                  : Text::tr("the number of students is a whole number from 1 to %1, and %2 is not one")
                        .arg(QString::number(kLargestClass), OnOneLine(text));
    return std::nullopt;
}

QString SiteRefusal(const QString &address)
{
    const QUrl site(address);
    if (!site.isValid() || (site.scheme() != QLatin1String("https") && site.scheme() != QLatin1String("http")) ||
        site.host().isEmpty())
        return Text::tr("%1 is not a web site's address: it starts with https:// or http:// and names a host")
            .arg(OnOneLine(address));
    // The links put the sample into the query; a fragment would come after
    // it and be dropped, or hide it.
    if (site.hasFragment())
        return Text::tr("%1 cannot start the links: its fragment #%2 would be lost from them; leave out the # "
                        "and what follows it")
            .arg(OnOneLine(address), OnOneLine(site.fragment()));
    // The handout draws each link as a QR code. Every sample's link is as
    // long as any other's: the codes' length is fixed.
    const qsizetype linkLength = SampleLink(address, QString::fromStdString(SampleCode(0))).toUtf8().size();
    if (linkLength > kLongestQrText)
        return Text::tr("the web site's address is too long: its links would have %1 characters, and a QR code "
                        "holds %2")
            .arg(QString::number(linkLength), QString::number(kLongestQrText));
    return {};
}

QString ClassNameRefusal(const QString &name)
{
    // The loop runs over UTF-16 units, so a character beyond U+FFFF is met as two units, a high
    // and then a low surrogate.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return Text::tr("the class's name is one line of text, without tabs or line breaks");
        // What no text holds, and XML (the handout, the QTI package) cannot:
        // a noncharacter such as U+FFFF, or half of a surrogate pair.
        const bool paired = c.isHighSurrogate() ? i + 1 < name.size() && name[i + 1].isLowSurrogate()
                                                : i > 0 && name[i - 1].isHighSurrogate();
        if (c.isNonCharacter() || (c.isSurrogate() && !paired))
            return Text::tr("the class's name holds U+%1, which is not a character")
                .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    // The length counts code points after trimming: a character beyond U+FFFF counts once, and
    // spaces at either end do not count at all.
    const qsizetype length = name.trimmed().toUcs4().size();
    if (length > kLongestClassName)
        return Text::tr("the class's name has %1 characters; it may have %2 at most")
            .arg(length)
            .arg(kLongestClassName);
    return {};
}

QString PassphraseRefusal(std::string_view passphrase)
{
    // The empty passphrase is checked first, so that it gets its own sentence instead of the one
    // about its length.
    if (passphrase.empty())
        return Text::tr("the passphrase is empty");
    const std::size_t length = PassphraseLength(passphrase);
    if (length < kShortestPassphrase)
        return Text::tr("the passphrase has %1 characters; it needs at least %2, or students could guess it")
            .arg(length)
            .arg(kShortestPassphrase);
    return {};
}

} // namespace quorvane
