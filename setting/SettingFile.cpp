// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingFile.h"

#include "GalaxyFit.h"
#include "Lesson.h"
#include "SparcCatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <array>
#include <iterator>

namespace {

// Turns a lesson setting into JSON text and back, for files or in memory. Writing calls the write
// function of each row in Sections and gathers the results under one root object; reading checks
// format and version first, then lets the reader of each section present fill one LessonSetting.
// Readers take their values through Fields, which shares one error string with its nested objects,
// and a non-empty error ends the reading with no setting returned. Within a section the order of
// reads matters, since later checks and the repeated fits use the values read before them.
constexpr char FormatName[] = "rotationskurven-setting";

// A file is small; anything larger is no setting.
constexpr qint64 LargestFile = 1 << 20;

// The pattern's %1 .. %9 replaced in one pass, so that a value's own "%1" stays as it is.
QString Filled(const QString& pattern, std::initializer_list<QString> values)
{
    QString out;
    for (qsizetype k = 0; k < pattern.size(); ++k) {
        // The placeholder number, or -1 where no digit follows or the pattern ends. A %0 or a
        // number beyond the values is copied as it stands. Only one digit counts, so "%12" is
        // value 1 followed by "2".
        const qsizetype place = k + 1 < pattern.size() && pattern[k] == '%' ? pattern[k + 1].digitValue() : -1;
        if (place >= 1 && place <= static_cast<qsizetype>(values.size())) {
            // The value goes straight to the output and is never scanned again: "%1: %2" with the
            // values "a%2" and "b" gives "a%2: b".
            out += std::data(values)[place - 1];
            ++k;
        } else {
            out += pattern[k];
        }
    }
    return out;
}

QString Translated(const char* text)
{
    // QT_TRANSLATE_NOOP only marks a text and returns it unchanged; the look-up happens here, at
    // each call. The context must equal the one in the marks, or no translation is found.
    return QCoreApplication::translate("SettingFile", text);
}

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Reads the fields of one JSON object; the first fault is kept with the path to it
// ("classroom.positions").
class Fields {
public:
    // The error string is held by reference and must outlive this object and those made by Nested,
    // which write to the same string. The object itself is held by value.
    Fields(const QJsonObject& object, QString path, QString& error)
        : object_(object), path_(std::move(path)), error_(error)
    {
    }

    QString PathOf(const char* key) const { return path_ + '.' + QLatin1String(key); }
    // The fields of a nested object, whose faults are this one's.
    Fields Nested(const char* key, const QJsonObject& object) const { return {object, PathOf(key), error_}; }
    // True also for a field that is explicitly null. The readers for flags, texts, lists and
    // numbers therefore refuse null as a wrong type; Object alone takes it as left out.
    bool Has(const char* key) const { return object_.contains(QLatin1String(key)); }
    QJsonValue Value(const char* key) const { return object_.value(QLatin1String(key)); }

    bool Fail(const char* key, const QString& message)
    {
        // A later fault does not replace an earlier one. The result is false in either case, so
        // that a reader can report and leave in one return statement.
        if (error_.isEmpty())
            error_ = Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "%1: %2")), {PathOf(key), message});
        return false;
    }
    bool Expected(const char* key, const char* what)
    {
        // `what` is translated here, so callers pass the marked German text and not a translation.
        return Fail(key, Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "erwartet %1")), {Translated(what)}));
    }

    // A field left out keeps what `out` holds.
    bool Bool(const char* key, bool& out)
    {
        if (!Has(key))
            return true;
        if (!Value(key).isBool())
            return Expected(key, QT_TRANSLATE_NOOP("SettingFile", "true oder false"));
        out = Value(key).toBool();
        return true;
    }
    bool Text(const char* key, QString& out)
    {
        if (!Has(key))
            return true;
        if (!Value(key).isString())
            return Expected(key, QT_TRANSLATE_NOOP("SettingFile", "einen Text in Anführungszeichen"));
        out = Value(key).toString();
        return true;
    }
    // One of `choices` by its keyword.
    template <typename T, std::size_t N>
    bool Choice(const char* key, const std::array<std::pair<const char*, T>, N>& choices, T& out)
    {
        QString text;
        // Text also returns true for a missing field, leaving `text` empty, and that would then be
        // refused as an unknown keyword. Hence the check before it.
        if (!Has(key))
            return true;
        if (!Text(key, text))
            return false;
        QStringList names;
        for (const auto& [name, value] : choices) {
            if (text == QLatin1String(name)) {
                out = value;
                return true;
            }
            // Names gather only while nothing matches, so by the time the loop runs out the list
            // holds each choice for the message. The comparison is exact, including case.
            names << QLatin1String(name);
        }
        return Fail(key, Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "unbekannt \"%1\"; möglich: %2")),
                              {text, names.join(QStringLiteral(", "))}));
    }
    bool Positions(const char* key, SliderPositions& out)
    {
        if (!Has(key))
            return true;
        const QJsonArray list = Value(key).toArray();
        if (!Value(key).isArray() || list.size() != 4)
            return Expected(key, QT_TRANSLATE_NOOP("SettingFile", "eine Liste von vier ganzen Zahlen"));
        // Collected apart from `out`, which stays as it was when a later entry turns out to be
        // wrong.
        std::array<int, 4> p{};
        for (qsizetype k = 0; k < 4; ++k) {
            const QJsonValue v = list[k];
            const SliderRange& range = SliderRanges[static_cast<std::size_t>(k)];
            // JSON has a single number type, so a whole number is recognised by surviving the trip
            // through an integer: 120 and 120.0 pass, 2.5 does not.
            if (!v.isDouble() || v.toDouble() != static_cast<double>(v.toInteger()))
                return Expected(key, QT_TRANSLATE_NOOP("SettingFile", "eine Liste von vier ganzen Zahlen"));
            // Each slider has its own range, both ends included: the first takes 1 to 450, so 0 is
            // refused there, while the second goes down to -240. The message counts sliders from
            // 1. Checking before the cast below also keeps that cast within int.
            if (v.toInteger() < range.minimum || v.toInteger() > range.maximum)
                return Fail(key, Filled(Translated(QT_TRANSLATE_NOOP(
                                          "SettingFile", "ScrollBar%1 auf %2 liegt nicht in %3 .. %4")),
                                      {QString::number(k + 1), QString::number(v.toInteger()),
                                       QString::number(range.minimum), QString::number(range.maximum)}));
            p[static_cast<std::size_t>(k)] = static_cast<int>(v.toInteger());
        }
        out = {p[0], p[1], p[2], p[3]};
        return true;
    }
    // A number within a range.
    bool Number(const char* key, double minimum, double maximum, double& out)
    {
        if (!Has(key))
            return true;
        if (!Value(key).isDouble())
            return Expected(key, QT_TRANSLATE_NOOP("SettingFile", "eine Zahl"));
        const double value = Value(key).toDouble();
        // Both ends of the range are allowed. `out` is written only after this check, so a refused
        // number leaves the caller's value alone.
        if (value < minimum || value > maximum)
            return Fail(key, Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "%1 liegt nicht in %2 .. %3")),
                                    {QString::number(value), QString::number(minimum), QString::number(maximum)}));
        out = value;
        return true;
    }
    // A nested object, or none where the field is null or left out.
    bool Object(const char* key, std::optional<QJsonObject>& out)
    {
        // Unlike the other readers, this one does not keep what `out` held: left out and null both
        // end as none, and the caller decides what that means.
        out.reset();
        if (!Has(key) || Value(key).isNull())
            return true;
        if (!Value(key).isObject())
            return Expected(key, QT_TRANSLATE_NOOP("SettingFile", "ein Objekt {…} oder null"));
        out = Value(key).toObject();
        return true;
    }

private:
    QJsonObject object_;
    QString path_;
    QString& error_;
};

constexpr std::array<std::pair<const char*, CurveMode>, 2> Modes{{{"velocity", CurveMode::Velocity},
                                                                  {"mass", CurveMode::Mass}}};

std::array<std::pair<const char*, HaloProfile>, HaloProfileCount> Profiles()
{
    std::array<std::pair<const char*, HaloProfile>, HaloProfileCount> profiles{};
    // Choice reads the names as C strings, so the keywords behind these views must be
    // null-terminated. Taking them from HaloProfiles() keeps the file's names in step with that
    // table.
    for (std::size_t k = 0; k < HaloProfileCount; ++k)
        profiles[k] = {HaloProfiles()[k].keyword.data(), HaloProfiles()[k].profile};
    return profiles;
}

QString PositionsText(const SliderPositions& p)
{
    // Chained arg calls are fine here because the inserted integers can never contain a % of their
    // own.
    return QStringLiteral("%1, %2, %3, %4").arg(p.p1).arg(p.p2).arg(p.p3).arg(p.p4);
}

QJsonArray PositionsJson(const SliderPositions& p)
{
    return {p.p1, p.p2, p.p3, p.p4};
}

// A fit is saved while it applies to the galaxy and gas shown; it is made again on reading, so
// that a file cannot claim a fit the program would not find.
QJsonValue FitJson(const std::optional<FitRecord>& fit, const ClassroomSetting& setting)
{
    // A fit made for another galaxy, or with the gas switched the other way, is written as null,
    // which ReadFit takes as no fit.
    if (!fit || fit->galaxy != setting.galaxy || fit->gas != setting.gas)
        return QJsonValue::Null;
    return QJsonObject{{"halo", Utf8(Entry(fit->profile).keyword)}, {"positions", PositionsJson(fit->positions)}};
}

QJsonValue WriteClassroom(const LessonSetting& lesson)
{
    const ClassroomSetting& s = lesson.classroom;
    // The galaxy pointer must be set here, as its name is read unchecked. The two mode names must
    // match those in Modes, or ReadClassroom would refuse a file written here.
    return QJsonObject{
        {"galaxy", Utf8(s.galaxy->name)},
        {"positions", PositionsJson(s.positions)},
        {"halo", Utf8(Entry(s.profile).keyword)},
        {"gas", s.gas},
        {"mode", s.mode == CurveMode::Velocity ? "velocity" : "mass"},
        {"components", s.components},
        {"mond", s.mond},
        {"best_fit", FitJson(s.bestFit, s)},
        {"mond_fit", FitJson(s.mondFit, s)},
    };
}

bool ReadFit(Fields& fields, const char* key, ClassroomSetting& s, std::optional<FitRecord>& out,
             FitRecord (*fit)(const ClassroomSetting&), const char* fitName)
{
    std::optional<QJsonObject> object;
    if (!fields.Object(key, object))
        return false;
    // A field that is null or left out clears the fit, so none from an earlier state of the
    // setting survives.
    out.reset();
    if (!object)
        return true;
    Fields record = fields.Nested(key, *object);
    // The fit runs on a copy, since the halo and positions it was made with may differ from those
    // now shown. The copy brings the galaxy and gas already read, and its own halo and positions
    // stand in where the record leaves them out.
    ClassroomSetting asFitted = s;
    if (!record.Choice("halo", Profiles(), asFitted.profile) || !record.Positions("positions", asFitted.positions))
        return false;
    const FitRecord made = fit(asFitted);
    // The fit has to arrive at exactly the saved positions; a difference of one step on one slider
    // is a fault, and the message names both sets.
    if (made.positions != asFitted.positions)
        return fields.Fail(key, Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "%1 findet für diese Galaxie %2, nicht %3")),
                                       {Translated(fitName), PositionsText(made.positions), PositionsText(asFitted.positions)}));
    // The record stored is the one just computed, not one put together from the file's values.
    out = made;
    return true;
}

QString ReadClassroom(const QJsonObject& object, LessonSetting& lesson)
{
    QString error;
    Fields fields(object, QStringLiteral("classroom"), error);
    ClassroomSetting& s = lesson.classroom;
    QString galaxy;
    if (!fields.Text("galaxy", galaxy))
        return error;
    // A galaxy left out keeps the one already in the setting, together with its positions.
    if (fields.Has("galaxy")) {
        s.galaxy = FindGalaxy(galaxy.toStdString());
        if (!s.galaxy) {
            QStringList names;
            for (const GalaxyProfile& g : Galaxies())
                names << Utf8(g.name);
            fields.Fail("galaxy", Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "unbekannt \"%1\"; möglich: %2")),
                                       {galaxy, names.join(QStringLiteral(", "))}));
            return error;
        }
        // Must come before the positions are read: a file that names only a galaxy then opens at
        // its start preset, while positions given in the file overwrite it.
        s.positions = Preset(*s.galaxy, StartPreset);
    }
    // The chain stops at the first reader that returns false, so the order of the calls is also
    // the order in which faults are found.
    if (!fields.Positions("positions", s.positions) || !fields.Choice("halo", Profiles(), s.profile) ||
        !fields.Bool("gas", s.gas) || !fields.Choice("mode", Modes, s.mode) ||
        !fields.Bool("components", s.components) || !fields.Bool("mond", s.mond))
        return error;
    // Asked once galaxy and gas are both known, whichever of them the file gave, and ahead of the
    // fits, which are computed from the same setting.
    if (s.gas && !GasOf(s)) {
        fields.Fail("gas", Translated(QT_TRANSLATE_NOOP("SettingFile",
                                                        "das Gas dieser Galaxie fehlt: die SPARC-Dateien sind nicht da")));
        return error;
    }
    // The fits come last because ReadFit copies the setting as read so far; called earlier, it
    // would repeat the fit for the wrong galaxy or gas.
    if (!ReadFit(fields, "best_fit", s, s.bestFit, BestFitRecord, QT_TRANSLATE_NOOP("SettingFile", "Beste Anpassung")) ||
        !ReadFit(fields, "mond_fit", s, s.mondFit, MondFitRecord, QT_TRANSLATE_NOOP("SettingFile", "MOND anpassen")))
        return error;
    return {};
}

// Left out, and so left alone on opening, where the task panel was never open.
QJsonValue WriteTasks(const LessonSetting& lesson)
{
    // Inserting Undefined into a QJsonObject adds no key. A list that exists but is empty is still
    // written, as "done": [], so the two cases stay apart in the file.
    if (!lesson.tasksDone)
        return QJsonValue::Undefined;
    QJsonArray done;
    for (const TaskDone& task : *lesson.tasksDone) {
        QJsonObject showed;
        for (const auto& [language, sentence] : task.showed)
            showed.insert(Utf8(language), sentence);
        done.append(QJsonObject{{"id", Utf8(task.id)}, {"showed", showed}});
    }
    return QJsonObject{{"done", done}};
}

// A language code as the task files take them: "de", "en".
bool IsLanguageCode(const QString& code)
{
    // The length is tested first, so that both characters exist when they are read. "DE" and "deu"
    // are refused.
    return code.size() == 2 && code[0].isLower() && code[1].isLower();
}

QString ReadTasks(const QJsonObject& object, LessonSetting& lesson)
{
    QString error;
    Fields fields(object, QStringLiteral("tasks"), error);
    const QJsonValue done = fields.Value("done");
    // Once the section is there its list is required: a missing "done" yields Undefined, which is
    // no array, and is a fault.
    if (!done.isArray()) {
        fields.Expected("done", QT_TRANSLATE_NOOP("SettingFile", "eine Liste von Aufgaben {\"id\": …, \"showed\": {…}}"));
        return error;
    }
    std::vector<TaskDone> tasks;
    for (const QJsonValue& entry : done.toArray()) {
        // toObject gives an empty object for an entry of another type, so the lines below can run
        // on it; the entry's own type is tested together with the rest further down.
        const QJsonObject task = entry.toObject();
        const QJsonValue id = task.value("id");
        const QJsonValue showedValue = task.value("showed");
        const QJsonObject showed = showedValue.toObject();
        // The sentences may be left out, but null or another type is refused. The loop then stops
        // at the first key that is no language code or value that is no text.
        bool sentences = showedValue.isUndefined() || showedValue.isObject();
        for (auto it = showed.begin(); sentences && it != showed.end(); ++it)
            sentences = IsLanguageCode(it.key()) && it.value().isString();
        if (!entry.isObject() || !id.isString() || !IsTaskId(id.toString().toStdString()) || !sentences) {
            fields.Expected("done", QT_TRANSLATE_NOOP("SettingFile", "eine Liste von Aufgaben {\"id\": …, \"showed\": {…}}"));
            return error;
        }
        TaskDone read{id.toString().toStdString(), {}};
        for (auto it = showed.begin(); it != showed.end(); ++it)
            read.showed[it.key().toStdString()] = it.value().toString();
        tasks.push_back(std::move(read));
    }
    // Replaces the list only after each entry has passed, also by an empty list. Entries keep the
    // file's order, and an id that occurs twice stays twice.
    lesson.tasksDone = std::move(tasks);
    return {};
}

QJsonValue WriteSparc(const LessonSetting& lesson)
{
    if (!lesson.sparc)
        return QJsonValue::Undefined;
    const SparcLesson& sparc = *lesson.sparc;
    QJsonObject parameters;
    // Each row of FitParameters is written, whatever the halo kind, so values the current profile
    // does not use survive saving and opening too.
    for (const FitParameterInfo& p : FitParameters())
        parameters.insert(Utf8(p.key), ValueOf(sparc.model, p.parameter));
    return QJsonObject{{"galaxy", QString::fromStdString(sparc.galaxy)},
                       {"halo", Utf8(Info(sparc.model.halo.kind).keyword)},
                       {"interpolation", Utf8(Info(sparc.model.interpolation).keyword)},
                       {"mond", sparc.mond},
                       {"parameters", parameters}};
}

QString ReadSparc(const QJsonObject& object, LessonSetting& lesson)
{
    QString error;
    Fields fields(object, QStringLiteral("sparc"), error);
    // Starts from the defaults of SparcLesson and not from what the lesson held, so fields left
    // out take those defaults. It is stored in the lesson only at the very end.
    SparcLesson sparc;
    QString galaxy, halo, interpolation;
    if (!fields.Text("galaxy", galaxy) || !fields.Text("halo", halo) || !fields.Text("interpolation", interpolation) ||
        !fields.Bool("mond", sparc.mond))
        return error;
    const CatalogueLoad& catalogue = SparcCatalogue();
    // The look-up runs even if the file gives no galaxy, then with an empty name; halo and
    // interpolation below are skipped in that case.
    const GalaxyData* found = FindByName(catalogue.galaxies, galaxy.toStdString());
    if (!found) {
        fields.Fail("galaxy", Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "keine SPARC-Galaxie \"%1\"")), {galaxy}));
        return error;
    }
    // Keeps the name as the catalogue has it, not as the file wrote it.
    sparc.galaxy = found->name;
    // Without this check a halo left out would reach the keyword look-up as an empty text instead
    // of keeping the default.
    if (fields.Has("halo")) {
        const std::optional<HaloKind> kind = HaloKindFromKeyword(halo.toStdString());
        if (!kind) {
            fields.Fail("halo", Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "unbekannt \"%1\"; möglich: %2")),
                                       {halo, QString::fromStdString(HaloKeywords(", "))}));
            return error;
        }
        sparc.model.halo.kind = *kind;
    }
    if (fields.Has("interpolation")) {
        const std::optional<Interpolation> function = InterpolationFromKeyword(interpolation.toStdString());
        if (!function) {
            fields.Fail("interpolation",
                        Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "unbekannt \"%1\"; möglich: %2")),
                               {interpolation, QString::fromStdString(InterpolationKeywords(", "))}));
            return error;
        }
        sparc.model.interpolation = *function;
    }
    std::optional<QJsonObject> parameters;
    if (!fields.Object("parameters", parameters))
        return error;
    if (parameters) {
        Fields values = fields.Nested("parameters", *parameters);
        // The loop goes over the known parameters and not over the file's keys, so an unknown key
        // is ignored.
        for (const FitParameterInfo& p : FitParameters()) {
            const std::string key(p.key);
            // Starts from the model's present value, which Number leaves alone for a missing key;
            // SetValue then writes the same value back.
            double value = ValueOf(sparc.model, p.parameter);
            if (!values.Number(key.c_str(), p.minimum, p.maximum, value))
                return error;
            SetValue(sparc.model, p.parameter, value);
        }
    }
    lesson.sparc = sparc;
    return {};
}

// The sections of a file, each under its key. A new part of the lesson is one more row.
struct Section {
    const char* key;
    // An Undefined result leaves the section out of the file.
    QJsonValue (*write)(const LessonSetting&);
    QString (*read)(const QJsonObject&, LessonSetting&);  // the fault, or empty
};

// The order here is the order of reading, and so decides which section's fault is reported when
// several have one. It does not shape the file, as QJsonObject keeps its keys sorted.
constexpr Section Sections[] = {
    {"classroom", WriteClassroom, ReadClassroom},
    {"tasks", WriteTasks, ReadTasks},
    {"sparc", WriteSparc, ReadSparc},
};

}  // namespace

QByteArray SettingFileText(const LessonSetting& lesson)
{
    QJsonObject root{{"format", FormatName}, {"version", SettingFileVersion}};
    for (const Section& section : Sections)
        root.insert(QLatin1String(section.key), section.write(lesson));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

SettingRead ReadSettingText(const QByteArray& text)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError)
        return {std::nullopt, Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "kein gültiges JSON: %1 bei Zeichen %2")),
                                   {parse.errorString(), QString::number(parse.offset)})};
    const QJsonObject root = document.object();
    // A document that is no object gives an empty root, so both tests lead to the same message.
    // Format is checked before version, so that JSON from elsewhere is named as such and not as a
    // wrong version.
    if (!document.isObject() || root.value("format").toString() != QLatin1String(FormatName))
        return {std::nullopt, Filled(Translated(QT_TRANSLATE_NOOP(
                                       "SettingFile", "keine Einstellung von Rotationskurven: \"format\" ist nicht \"%1\"")),
                                   {QLatin1String(FormatName)})};
    const QJsonValue version = root.value("version");
    // A missing version is Undefined and fails the first test; 1.5 fails the second and 0 the
    // third.
    if (!version.isDouble() || version.toDouble() != static_cast<double>(version.toInteger()) || version.toInteger() < 1)
        return {std::nullopt, Translated(QT_TRANSLATE_NOOP("SettingFile", "\"version\" ist keine ganze Zahl ab 1"))};
    if (version.toInteger() > SettingFileVersion)
        return {std::nullopt, Filled(Translated(QT_TRANSLATE_NOOP(
                                       "SettingFile", "Version %1 ist neuer als die, die dieses Programm liest (%2); "
                                                      "ein neueres Programm kann sie öffnen")),
                                   {QString::number(version.toInteger()), QString::number(SettingFileVersion)})};
    // Each reader fills this one object, so a section missing from the file keeps the defaults of
    // LessonSetting.
    LessonSetting lesson;
    for (const Section& section : Sections) {
        const QJsonValue value = root.value(QLatin1String(section.key));
        // Only a missing key is skipped; a section that is null goes on to the next test and is a
        // fault.
        if (value.isUndefined())
            continue;
        if (!value.isObject())
            return {std::nullopt, Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "%1: erwartet ein Objekt {…}")),
                                       {QLatin1String(section.key)})};
        // After a fault the partly filled lesson is dropped, so a caller never gets half a
        // setting.
        if (QString error = section.read(value.toObject(), lesson); !error.isEmpty())
            return {std::nullopt, error};
    }
    return {lesson, {}};
}

SettingRead ReadSettingFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "\"%1\" lässt sich nicht lesen: %2")),
                                   {path, file.errorString()})};
    // Tested before reading, so that a huge file is not loaded into memory. A file of exactly
    // 1048576 bytes still passes.
    if (file.size() > LargestFile)
        return {std::nullopt, Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "\"%1\" ist zu groß für eine Einstellung")),
                                   {path})};
    SettingRead read = ReadSettingText(file.readAll());
    // Puts the path in front of a fault found in the text, so the message runs from file to field
    // to cause.
    if (!read.error.isEmpty())
        read.error = Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "\"%1\": %2")), {path, read.error});
    return read;
}

std::optional<QString> WriteSettingFile(const QString& path, const LessonSetting& lesson)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure at
    // any of the three steps leaves an existing file as it was. write returns -1 on failure. An
    // empty result means success.
    if (file.open(QIODevice::WriteOnly) && file.write(SettingFileText(lesson)) >= 0 && file.commit())
        return std::nullopt;
    return Filled(Translated(QT_TRANSLATE_NOOP("SettingFile", "\"%1\" lässt sich nicht schreiben: %2")),
                {path, file.errorString()});
}
