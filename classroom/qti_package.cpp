/*
 * Builds the class's QTI package entirely in memory. QtiPackage points minizip's file functions at
 * a MemoryFile, so the zip is written into a byte array and not onto disk, and adds to it the
 * manifest from QtiManifest and the assessment from QtiAssessment. The assessment has one section
 * that selects one item, and WriteItem writes an item per student key, graded by two ranges that
 * WriteRangeCondition writes. Identifier and QtiAssessmentName supply every identifier and the
 * file name, so the manifest's resource, its href and the zip entry all agree.
 */
#include "qti_package.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

#include <zip.h>

#include <cstring>

namespace quorvane {

namespace {

// The package's texts in the user's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(QtiPackage)
};

// The identifiers in the package, made of the fingerprint so that two
// classes' packages imported into one course stay apart.
QString Identifier(const ClassDetails &details, const QString &part = {})
{
    // With fingerprint 7KQM this gives "quorvane-7KQM", and with the part "student-3" it gives
    // "quorvane-7KQM-student-3".
    const QString base = QStringLiteral("quorvane-") + details.fingerprint;
    return part.isEmpty() ? base : base + QLatin1Char('-') + part;
}

void WriteMetadataField(QXmlStreamWriter &xml, const QString &label, const QString &entry)
{
    // One label and entry pair inside qtimetadata; WriteItem uses it for the question's type and
    // points.
    xml.writeStartElement(QStringLiteral("qtimetadatafield"));
    xml.writeTextElement(QStringLiteral("fieldlabel"), label);
    xml.writeTextElement(QStringLiteral("fieldentry"), entry);
    xml.writeEndElement();
}

// A grade for an answer within a range of the index: SCORE set to points.
void WriteRangeCondition(QXmlStreamWriter &xml, const QString &title, const Question &question, double within,
                         int points)
{
    xml.writeStartElement(QStringLiteral("respcondition"));
    xml.writeAttribute(QStringLiteral("title"), title);
    // With continue set to No, processing stops at the first condition that matches, so the order
    // in which WriteItem writes the conditions decides which grade an answer inside both ranges
    // gets.
    xml.writeAttribute(QStringLiteral("continue"), QStringLiteral("No"));
    xml.writeStartElement(QStringLiteral("conditionvar"));
    xml.writeStartElement(QStringLiteral("and"));
    // The range is closed at both ends: answer minus within, up to answer plus within, each
    // written at six decimals. With answer 1.516300 and within 0.000200, responses from 1.516100
    // to 1.516500 match.
    xml.writeStartElement(QStringLiteral("vargte"));
    xml.writeAttribute(QStringLiteral("respident"), QStringLiteral("index"));
    xml.writeCharacters(AnswerNumber(question.answer - within));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("varlte"));
    xml.writeAttribute(QStringLiteral("respident"), QStringLiteral("index"));
    xml.writeCharacters(AnswerNumber(question.answer + within));
    xml.writeEndElement();
    xml.writeEndElement(); // and
    xml.writeEndElement(); // conditionvar
    xml.writeStartElement(QStringLiteral("setvar"));
    xml.writeAttribute(QStringLiteral("action"), QStringLiteral("Set"));
    xml.writeAttribute(QStringLiteral("varname"), QStringLiteral("SCORE"));
    // 100 or 50 from WriteItem, inside the SCORE variable's declared range of 0 to 100.
    xml.writeCharacters(QString::number(points));
    xml.writeEndElement();
    xml.writeEndElement(); // respcondition
}

// A numerical item, in the form Canvas writes and reads back: the text, a
// field for a decimal number, and its grades.
void WriteItem(QXmlStreamWriter &xml, const StudentKey &key, const ClassDetails &details)
{
    // The same name, text, answer and ranges as the GIFT question, so both outputs ask and grade
    // alike.
    const Question question = QuestionOf(key, details);
    xml.writeStartElement(QStringLiteral("item"));
    xml.writeAttribute(QStringLiteral("ident"), Identifier(details, QStringLiteral("student-%1").arg(key.student)));
    xml.writeAttribute(QStringLiteral("title"), question.name);
    xml.writeStartElement(QStringLiteral("itemmetadata"));
    xml.writeStartElement(QStringLiteral("qtimetadata"));
    WriteMetadataField(xml, QStringLiteral("question_type"), QStringLiteral("numerical_question"));
    WriteMetadataField(xml, QStringLiteral("points_possible"), QStringLiteral("1"));
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("presentation"));
    xml.writeStartElement(QStringLiteral("material"));
    xml.writeStartElement(QStringLiteral("mattext"));
    xml.writeAttribute(QStringLiteral("texttype"), QStringLiteral("text/plain"));
    xml.writeCharacters(question.text);
    xml.writeEndElement();
    xml.writeEndElement(); // material
    // The ident "index" is the respident that both range conditions compare against; render_fib
    // with fibtype Decimal asks for one decimal number in a field.
    xml.writeStartElement(QStringLiteral("response_str"));
    xml.writeAttribute(QStringLiteral("ident"), QStringLiteral("index"));
    xml.writeAttribute(QStringLiteral("rcardinality"), QStringLiteral("Single"));
    xml.writeStartElement(QStringLiteral("render_fib"));
    xml.writeAttribute(QStringLiteral("fibtype"), QStringLiteral("Decimal"));
    xml.writeEmptyElement(QStringLiteral("response_label"));
    xml.writeAttribute(QStringLiteral("ident"), QStringLiteral("answer"));
    xml.writeEndElement(); // render_fib
    xml.writeEndElement(); // response_str
    xml.writeEndElement(); // presentation

    xml.writeStartElement(QStringLiteral("resprocessing"));
    xml.writeStartElement(QStringLiteral("outcomes"));
    // SCORE runs from 0 to 100; an answer outside both ranges matches no condition, and nothing
    // sets it.
    xml.writeEmptyElement(QStringLiteral("decvar"));
    xml.writeAttribute(QStringLiteral("maxvalue"), QStringLiteral("100"));
    xml.writeAttribute(QStringLiteral("minvalue"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("varname"), QStringLiteral("SCORE"));
    xml.writeAttribute(QStringLiteral("vartype"), QStringLiteral("Decimal"));
    xml.writeEndElement(); // outcomes
    // Full marks are written first: since each condition stops processing, an answer within the
    // narrow range gets 100, not the 50 that the wider range would also give it.
    WriteRangeCondition(xml, Text::tr("Within a reading 2′ off"), question, question.fullMarksWithin, 100);
    WriteRangeCondition(xml, Text::tr("Within a reading 5′ off"), question, question.halfMarksWithin, 50);
    xml.writeEndElement(); // resprocessing
    xml.writeEndElement(); // item
}

// A zip being written into memory, through minizip's file functions.
struct MemoryFile {
    // bytes holds the zip as written so far; position is where the next write goes, moved by
    // writes and seeks. After minizip seeks back, a write overwrites the bytes already there.
    QByteArray bytes;
    qint64 position = 0;
};

// The opaque pointer is &file, the last member of the function table, so every other callback
// receives the MemoryFile as its stream; the file name and mode are ignored.
voidpf OpenMemory(voidpf opaque, const void *, int)
{
    return opaque;
}

uLong ReadMemory(voidpf, voidpf, void *, uLong)
{
    return 0; // the zip is only written
}

uLong WriteMemory(voidpf, voidpf stream, const void *data, uLong size)
{
    auto *file = static_cast<MemoryFile *>(stream);
    // A write that runs past the end grows the array: at position 10, 20 bytes into an array of 15
    // make it 30 long. A write inside the array only overwrites.
    const qint64 end = file->position + static_cast<qint64>(size);
    if (end > file->bytes.size())
        file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->position, data, size);
    file->position = end;
    return size;
}

ZPOS64_T TellMemory(voidpf, voidpf stream)
{
    return static_cast<ZPOS64_T>(static_cast<MemoryFile *>(stream)->position);
}

long SeekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto *file = static_cast<MemoryFile *>(stream);
    qint64 from = 0;
    // SEEK_SET keeps from at 0. On 100 bytes, SEEK_END with offset 0 gives position 100, the end.
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        from = file->position;
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        from = file->bytes.size();
    const qint64 position = from + static_cast<qint64>(offset);
    // A seek before the start or past the end is refused, so no write can leave an unfilled gap in
    // the array.
    if (position < 0 || position > file->bytes.size())
        return -1;
    file->position = position;
    return 0;
}

// Memory has nothing to close and no error state to report.
int CloseMemory(voidpf, voidpf)
{
    return 0;
}

int MemoryError(voidpf, voidpf)
{
    return 0;
}

// Adds one deflated entry at the best compression. The entry is closed even when the write failed,
// so that zipClose still finds it closed; the result is true only when opening, writing and
// closing all succeeded.
bool AddToZip(zipFile zip, const QString &name, const QByteArray &contents)
{
    // A fixed date, 1 January 2000, so that the same class gives the same
    // bytes on any day and machine.
    zip_fileinfo info{};
    // Every other field stays zero from the value-initialization: month 0 is January, the time is
    // midnight, and there are no file attributes.
    info.tmz_date.tm_mday = 1;
    info.tmz_date.tm_year = 2000;
    if (zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_BEST_COMPRESSION, 0) != ZIP_OK)
        return false;
    const bool written = zipWriteInFileInZip(zip, contents.constData(), static_cast<unsigned>(contents.size())) == ZIP_OK;
    return zipCloseFileInZip(zip) == ZIP_OK && written;
}

} // namespace

QString QtiAssessmentName(const ClassDetails &details)
{
    // For example "quorvane-7KQM.xml", the name used both in the manifest and for the zip entry.
    return Identifier(details) + QStringLiteral(".xml");
}

QByteArray QtiAssessment(const std::vector<StudentKey> &keys, const ClassDetails &details)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    // The root and its default namespace, then one assessment and one section; selection_number 1
    // makes a quiz draw one of the section's items for each attempt.
    xml.writeStartElement(QStringLiteral("questestinterop"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.imsglobal.org/xsd/ims_qtiasiv1p2"));
    xml.writeStartElement(QStringLiteral("assessment"));
    xml.writeAttribute(QStringLiteral("ident"), Identifier(details));
    xml.writeAttribute(QStringLiteral("title"),
                       Text::tr("Quorvane minimum deviation: %1").arg(ClassTitle(details)));
    xml.writeStartElement(QStringLiteral("section"));
    xml.writeAttribute(QStringLiteral("ident"), Identifier(details, QStringLiteral("students")));
    xml.writeAttribute(QStringLiteral("title"), Text::tr("One student's sample"));
    xml.writeStartElement(QStringLiteral("selection_ordering"));
    xml.writeStartElement(QStringLiteral("selection"));
    xml.writeTextElement(QStringLiteral("selection_number"), QStringLiteral("1"));
    xml.writeEndElement();
    xml.writeEndElement();
    for (const StudentKey &key : keys)
        WriteItem(xml, key, details);
    // Closes every element still open: the section, the assessment and the root.
    xml.writeEndDocument();
    return bytes;
}

QByteArray QtiManifest(const ClassDetails &details)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("manifest"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1"));
    xml.writeAttribute(QStringLiteral("identifier"), Identifier(details, QStringLiteral("package")));
    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("schema"), QStringLiteral("IMS Content"));
    xml.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.1.3"));
    xml.writeEndElement();
    // The organizations element is empty; the one resource, with the assessment's identifier,
    // names the assessment file both as its href and as its one file.
    xml.writeEmptyElement(QStringLiteral("organizations"));
    xml.writeStartElement(QStringLiteral("resources"));
    xml.writeStartElement(QStringLiteral("resource"));
    xml.writeAttribute(QStringLiteral("identifier"), Identifier(details));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("imsqti_xmlv1p2"));
    xml.writeAttribute(QStringLiteral("href"), QtiAssessmentName(details));
    xml.writeEmptyElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("href"), QtiAssessmentName(details));
    // Closes the file element's parents, resource, resources and manifest, in one call.
    xml.writeEndDocument();
    return bytes;
}

QByteArray QtiPackage(const std::vector<StudentKey> &keys, const ClassDetails &details)
{
    MemoryFile file;
    zlib_filefunc64_def functions{OpenMemory, ReadMemory, WriteMemory, TellMemory, SeekMemory,
                                  CloseMemory, MemoryError, &file};
    // The name "package" only reaches OpenMemory, which ignores it; APPEND_STATUS_CREATE starts a
    // new zip at position 0 of the empty array.
    zipFile zip = zipOpen2_64("package", APPEND_STATUS_CREATE, nullptr, &functions);
    if (!zip)
        return {};
    // If the manifest cannot be added, the && skips the assessment, but zipClose below still runs
    // to free the zip.
    const bool added = AddToZip(zip, QStringLiteral("imsmanifest.xml"), QtiManifest(details)) &&
                       AddToZip(zip, QtiAssessmentName(details), QtiAssessment(keys, details));
    // zipClose writes the central directory through WriteMemory, so file.bytes is a whole zip only
    // after it succeeds.
    if (zipClose(zip, nullptr) != ZIP_OK || !added)
        return {};
    return file.bytes;
}

} // namespace quorvane
