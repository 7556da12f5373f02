// The web site's address, as anyone may give it to --site: an address that
// the check accepts gives each sample a link to that site that a browser
// opens as it is written (nothing in it to escape), with the sample's code
// in its query where the web page looks for it, first; an address refused
// is refused in one line, in every language.
#include "class_outputs.h"
#include "fuzz_support.h"
#include "sample_code.h"
#include "typed_input.h"

#include <QUrl>
#include <QUrlQuery>

using namespace quorvane;
using namespace quorvane::fuzzing;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    MakeApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const Language language(input);
    const std::uint32_t sample = input.ConsumeIntegralInRange<std::uint32_t>(0, kSampleCount - 1);
    const QString site = TakeText(input, size);
    const QString refusal = SiteRefusal(site);
    if (!refusal.isEmpty()) {
        if (!IsOneLine(refusal))
            Fail(QStringLiteral("a refusal of more than one line: ") + refusal);
        return 0;
    }

    const QString code = QString::fromStdString(SampleCode(sample));
    const QString link = SampleLink(site, code);
    const QString where = QStringLiteral(" (site %1, link %2)").arg(site, link);
    for (const QChar c : link) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || QStringView(u"\"<>\\^`{|}").contains(c))
            Fail(QStringLiteral("a link with a character to escape") + where);
    }
    const QUrl opened(link, QUrl::StrictMode);
    if (!opened.isValid())
        Fail(QStringLiteral("a link that is not a valid address: ") + opened.errorString() + where);
    const QUrl given(site);
    if (opened.scheme() != given.scheme() || opened.host() != given.host() || opened.port() != given.port())
        Fail(QStringLiteral("a link to another site") + where);
    if (opened.hasFragment())
        Fail(QStringLiteral("a link with a fragment") + where);
    if (QueryValue(link, QStringLiteral("sample")) != code)
        Fail(QStringLiteral("a link whose page reads another sample") + where);
    if (QUrlQuery(opened).queryItemValue(QStringLiteral("sample"), QUrl::FullyDecoded) != code)
        Fail(QStringLiteral("a link whose query holds another sample") + where);
    return 0;
}
