/*
 * Tests SettingsStore on its own, with no window: it reads and writes the twelve appearance and
 * bounds values to an ini file or to the CurrentUser registry key. The values go through a fake
 * AppearanceSettings that records every value applied. The store takes the settings, a prompt
 * fake, a memory registry and a log callback; loads call the setters in a fixed order and saves
 * read the getters. An ini load fills missing or unreadable values with defaults, while a registry
 * load stops with a Failure at the first missing or wrongly typed value. Each test keeps its files
 * in its own QTemporaryDir.
 */
#include "appearance/appearance_settings.h"
#include "appearance/settings_store.h"
#include "core/failure.h"
#include "fake_prompts.h"
#include "memory_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Kind = PromptRecord::Kind;

namespace {

// The twelve values without any window: what was set, in order.
class FakeSettings : public AppearanceSettings {
public:
    // Starts from the designed look, the same values as designedFile, so a save with nothing set
    // writes that file.
    QString outlineFace = QStringLiteral("Tahoma");
    QString previewFace = QStringLiteral("Tahoma");
    // Indexed through slot(): outline size, font colour and colour, then the same three for the
    // preview.
    QList<qint32> numbers{12, -16777208, -16777211, 14, -16777208, -16777211}; // outline, then preview
    // QRect(x, y, width, height): left 1120, top 180, width 640, height 720.
    QRect window{1120, 180, 640, 720};
    QStringList applied; // "Name=value" in the order the store set them

    QString text(Setting setting) const override {
        // Only the two font names are text settings; every setting other than OutlineFontName
        // reads the preview face.
        return setting == Setting::OutlineFontName ? outlineFace : previewFace;
    }
    void setText(Setting setting, const QString& value) override {
        applied.append(nameOf(setting) + u'=' + value);
        // An empty face is recorded but not applied, which the empty FontName row and
        // registryFaceMissingReadsEmpty depend on.
        if (!value.isEmpty())
            (setting == Setting::OutlineFontName ? outlineFace : previewFace) = value;
    }
    qint32 number(Setting setting) const override { return numbers[slot(setting)]; }
    void setNumber(Setting setting, qint32 value) override {
        applied.append(nameOf(setting) + u'=' + QString::number(value));
        numbers[slot(setting)] = value;
    }
    QRect windowBounds() const override { return window; }
    void setWindowBounds(const QRect& bounds) override {
        applied.append(QStringLiteral("Window=%1,%2 %3x%4")
                           .arg(bounds.left())
                           .arg(bounds.top())
                           .arg(bounds.width())
                           .arg(bounds.height()));
        window = bounds;
    }

    // Renders all twelve values as "face size fontcolour colour | the same for the preview |
    // left,top widthxheight", the format the iniLoad rows use.
    QString all() const {
        return QStringLiteral("%1 %2 | %3 %4 | %5,%6 %7x%8")
            .arg(outlineFace, QString::number(numbers[0]) + u' ' + QString::number(numbers[1]) + u' ' +
                                  QString::number(numbers[2]))
            .arg(previewFace, QString::number(numbers[3]) + u' ' + QString::number(numbers[4]) + u' ' +
                                  QString::number(numbers[5]))
            .arg(window.left())
            .arg(window.top())
            .arg(window.width())
            .arg(window.height());
    }

private:
    static int slot(Setting setting) {
        const int index = int(setting);
        // Maps the numeric settings onto numbers by skipping the name settings at 0 and 4:
        // OutlineColor, 3, becomes 2, and PreviewFontSize, 5, becomes 3. Only numeric settings are
        // passed here.
        return index < int(Setting::PreviewFontName) ? index - 1 : index - 2;
    }
    static QString nameOf(Setting setting) {
        // Indexed by the Setting value, so this order has to match the enum.
        static const char* const names[] = {"OutlineFontName",  "OutlineFontSize", "OutlineFontColor",
                                            "OutlineColor",     "PreviewFontName", "PreviewFontSize",
                                            "PreviewFontColor", "PreviewColor"};
        return QLatin1String(names[int(setting)]);
    }
};

const QString KeyPath = QStringLiteral("Software\\Nodrix");

// The bytes a save writes with the designed values: CRLF line ends, a blank line after each
// section, and the window keys in the order Top, Left, Height, Width.
const QByteArray designedFile = "[Structure]\r\nFontName=Tahoma\r\nFontSize=12\r\nFontColor=-16777208\r\n"
                                "Color=-16777211\r\n\r\n"
                                "[Preview]\r\nFontName=Tahoma\r\nFontSize=14\r\nFontColor=-16777208\r\n"
                                "Color=-16777211\r\n\r\n"
                                "[Window]\r\nTop=180\r\nLeft=1120\r\nHeight=720\r\nWidth=640\r\n\r\n";

// The registry value names in save order; the tests index this list, with 4 the preview face and 8
// to 11 the window bounds.
const char* const registryNames[] = {"Structure-FontName", "Structure-FontSize", "Structure-FontColor",
                                     "Structure-Color",    "Preview-FontName",   "Preview-FontSize",
                                     "Preview-FontColor",  "Preview-Color",      "Window-Top",
                                     "Window-Left",        "Window-Height",      "Window-Width"};

// Deletes one value from the settings key directly in the hive; QVERIFY returns from this void
// helper if the key is missing.
void removeValue(MemoryRegistry& registry, const QString& name) {
    RegistryNode* key = registry.hiveOf(RegistryRoot::CurrentUser).find(RegistryHive::splitPath(KeyPath));
    QVERIFY(key);
    std::erase_if(key->values, [&](const RegistryValue& value) { return value.name == name; });
}

// The members are declared in the order they depend on each other. store holds references to
// settings, prompts and registry plus a log lambda bound to this, and path needs folder. Both are
// therefore constructed after the members they use.
struct Store {
    FakeSettings settings;
    FakePrompts prompts;
    MemoryRegistry registry;
    QStringList log;
    SettingsStore store{settings, prompts, registry, [this](const QString& line) { log.append(line); }};
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Nodrix.ini"));

    void writeIni(const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A missing file reads as an empty array.
    QByteArray ini() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Stores the designed values under the settings key, as a first close would.
    void writeRegistry() {
        // A separate FakeSettings and a no-op log keep this setup out of settings.applied and log.
        FakeSettings designed;
        SettingsStore(designed, prompts, registry, [](const QString&) {}).SaveSettingsToRegistry();
    }
    std::unique_ptr<RegistryKey> key() {
        // Opens the existing key for the test to change; it is given false where key creation
        // elsewhere passes true.
        return registry.openKey(RegistryRoot::CurrentUser, KeyPath, RegistryAccess::AllAccess, false);
    }
};

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void iniLoad_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("values");
        // Every key is given; the window part reads Left 30, Top -8, Width 400, Height 500.
        QTest::newRow("every key") << QByteArray(
                                          "[Structure]\r\nFontName=Arial\r\nFontSize=9\r\nFontColor=255\r\n"
                                          "Color=8454143\r\n[Preview]\r\nFontName=Courier\r\nFontSize=20\r\n"
                                          "FontColor=65280\r\nColor=0\r\n[Window]\r\nTop=-8\r\nLeft=30\r\n"
                                          "Height=500\r\nWidth=400\r\n")
                                   << "Arial 9 255 8454143 | Courier 20 65280 0 | 30,-8 400x500";
        // Keys missing from an existing file take the load's defaults, 10 points and black on
        // white, not FakeSettings' own 12 points and system colours.
        QTest::newRow("only a window section: black Tahoma on white")
            << QByteArray("[Window]\r\nTop=1\r\n")
            << "Tahoma 10 0 16777215 | Tahoma 14 0 16777215 | 1120,1 640x720";
        QTest::newRow("empty file") << QByteArray()
                                    << "Tahoma 10 0 16777215 | Tahoma 14 0 16777215 | 1120,180 640x720";
        // Section and key names ignore letter case and surrounding blanks, and numbers take a 0x
        // or 0X prefix: 0x10 is 16, 0XFF000008 is -16777208 and 0x100 is 256.
        QTest::newRow("hexadecimal, letter case, blanks")
            << QByteArray(
                   "[structure]\r\n fontsize = 0x10 \r\nFONTCOLOR=0XFF000008\r\n[WINDOW]\r\nwidth=0x100\r\n")
            << "Tahoma 16 -16777208 16777215 | Tahoma 14 0 16777215 | 1120,180 256x720";
        // 99999999999 does not fit in 32 bits, and 0x, an empty value, 12.5, 1e3 and a bare minus
        // are not integers, so each of them falls back to its default.
        QTest::newRow("not numbers: the defaults")
            << QByteArray("[Structure]\r\nFontSize=big\r\nFontColor=99999999999\r\nColor=0x\r\n"
                          "[Window]\r\nTop=\r\nLeft=12.5\r\nHeight=1e3\r\nWidth=-\r\n")
            << "Tahoma 10 0 16777215 | Tahoma 14 0 16777215 | 1120,180 640x720";
        // The empty Structure face is passed on empty and ignored by FakeSettings; the Preview
        // face is trimmed to Courier New.
        QTest::newRow("empty face keeps the face")
            << QByteArray("[Structure]\r\nFontName=\r\n[Preview]\r\nFontName= Courier New \r\n")
            << "Tahoma 10 0 16777215 | Courier New 14 0 16777215 | 1120,180 640x720";
        // [Other] and the unclosed "[Structure" line keep FontSize=3 and FontSize=4 outside
        // Structure; "=5" has no key and "FontSize" has no '=', so only FontSize=6 counts.
        QTest::newRow("garbage lines and an unknown section")
            << QByteArray("\x01\x02garbage\r\n[Other]\r\nFontSize=3\r\n[Structure\r\nFontSize=4\r\n"
                          "[Structure]\r\n=5\r\nFontSize\r\nFontSize=6\r\n")
            << "Tahoma 6 0 16777215 | Tahoma 14 0 16777215 | 1120,180 640x720";
        // The FF FE mark is followed by the literal's UTF-16 code units in the machine's byte
        // order.
        QTest::newRow("UTF-16 with its mark")
            << (QByteArray("\xFF\xFE") +
                QByteArray::fromRawData(reinterpret_cast<const char*>(u"[Structure]\r\nFontSize=11\r\n"),
                                        2 * 27))
            << "Tahoma 11 0 16777215 | Tahoma 14 0 16777215 | 1120,180 640x720";
    }
    void iniLoad() {
        QFETCH(QByteArray, bytes);
        Store s;
        s.writeIni(bytes);
        s.store.LoadSettingsFromIni(s.path);
        QTEST(s.settings.all(), "values");
        QCOMPARE(s.ini(), bytes); // loading never writes
    }

    // Applied in the file's fixed order, the window's values together at the end.
    void iniLoadOrder() {
        Store s;
        s.store.LoadSettingsFromIni(s.path); // a file that vanished reads as empty
        QCOMPARE(s.settings.applied,
                 QStringList({"OutlineFontName=Tahoma", "OutlineFontSize=10", "OutlineFontColor=0",
                              "OutlineColor=16777215", "PreviewFontName=Tahoma", "PreviewFontSize=14",
                              "PreviewFontColor=0", "PreviewColor=16777215", "Window=1120,180 640x720"}));
    }

    void iniSave_data() {
        QTest::addColumn<QByteArray>("before"); // null: no file
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new file, designed look") << QByteArray() << designedFile;
        // Existing sections and keys stay in place: Width is overwritten where it stood and the
        // missing keys are appended to their section. The new sections go at the end, and the
        // leading comment line is dropped.
        QTest::newRow("other sections and keys kept, comments dropped")
            << QByteArray("; mine\r\n[Extra]\r\nA=1\r\n[Window]\r\nWidth=1\r\nMaximized=0\r\n")
            << QByteArray(
                   "[Extra]\r\nA=1\r\n\r\n[Window]\r\nWidth=640\r\nMaximized=0\r\nTop=180\r\nLeft=1120\r\n"
                   "Height=720\r\n\r\n"
                   "[Structure]\r\nFontName=Tahoma\r\nFontSize=12\r\nFontColor=-16777208\r\n"
                   "Color=-16777211\r\n\r\n"
                   "[Preview]\r\nFontName=Tahoma\r\nFontSize=14\r\nFontColor=-16777208\r\n"
                   "Color=-16777211\r\n\r\n");
        // A UTF-8 mark at the start survives the rewrite.
        QTest::newRow("UTF-8 mark kept") << QByteArray("\xEF\xBB\xBF") << "\xEF\xBB\xBF" + designedFile;
    }
    void iniSave() {
        QFETCH(QByteArray, before);
        Store s;
        if (!before.isNull())
            s.writeIni(before);
        s.store.SaveSettingsToIni(s.path);
        QTEST(s.ini(), "after");

        // Loading the saved file into a FakeSettings whose every value was changed must bring back
        // all twelve values.
        FakeSettings loaded;
        loaded.outlineFace = loaded.previewFace = QStringLiteral("X");
        loaded.numbers = {0, 0, 0, 0, 0, 0};
        SettingsStore(loaded, s.prompts, s.registry, {}).LoadSettingsFromIni(s.path);
        QCOMPARE(loaded.all(), s.settings.all());
    }

    void iniSaveFails() {
        Store s;
        s.path = s.folder.filePath(QStringLiteral("missing/Nodrix.ini"));
        // The missing folder makes the write fail, and the store throws Failure instead of showing
        // a prompt.
        QVERIFY_THROWS_EXCEPTION(Failure, s.store.SaveSettingsToIni(s.path));
    }

    void registryRoundTrip() {
        Store s;
        s.settings.outlineFace = QStringLiteral("Arial");
        // ColourValueWindow() is 0xFF000005, which is stored as dword:ff000005.
        s.settings.numbers = {9, 255, ColourValueWindow(), 14, 0, 16777215};
        s.settings.window = QRect(-8, -8, 1936, 1056);
        s.store.SaveSettingsToRegistry();
        // "SOF-Nodrix -" marks a save that found no key; the second save below logs "+" once the
        // key exists.
        QCOMPARE(s.log, QStringList{"SOF-Nodrix -"});
        // Faces are stored as strings and everything else as a hexadecimal dword: 14 is 0e, -8 is
        // fffffff8, the height 1056 is 420 and the width 1936 is 790.
        const QStringList expected = {"Arial",          "dword:00000009", "dword:000000ff", "dword:ff000005",
                                      "Tahoma",         "dword:0000000e", "dword:00000000", "dword:00ffffff",
                                      "dword:fffffff8", "dword:fffffff8", "dword:00000420", "dword:00000790"};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(
                s.registry.valueText(RegistryRoot::CurrentUser, KeyPath, QLatin1String(registryNames[i])),
                expected[i]);

        s.store.SaveSettingsToRegistry();
        QCOMPARE(s.log, QStringList({"SOF-Nodrix -", "SOF-Nodrix +"}));

        FakeSettings loaded;
        SettingsStore(loaded, s.prompts, s.registry, {}).LoadSettingsFromRegistry();
        QCOMPARE(loaded.all(), s.settings.all());
        // Loading a complete key asks nothing.
        QVERIFY(s.prompts.requests.isEmpty());
    }

    void registryKeyMissing() {
        Store s;
        const QString before = s.settings.all();
        // With no key at all, the store shows the error and applies nothing.
        s.store.LoadSettingsFromRegistry();
        QCOMPARE(
            s.prompts.texts(Kind::Error),
            QStringList{"Unable to load main windows settings! Application havent been closed normaly yet."});
        QCOMPARE(s.settings.all(), before);
        QVERIFY(s.settings.applied.isEmpty());
    }

    void registryKeyCannotBeCreated() {
        Store s;
        // With CurrentUser denied, the save logs "-", reports the error and leaves no key behind.
        s.registry.deny(RegistryRoot::CurrentUser);
        s.store.SaveSettingsToRegistry();
        QCOMPARE(s.log, QStringList{"SOF-Nodrix -"});
        QCOMPARE(s.prompts.texts(Kind::Error), QStringList{"Unable to create registry key! Exiting."});
        QVERIFY(!s.registry.keyExists(RegistryRoot::CurrentUser, KeyPath));
    }

    // A value that is missing or of another type stops the load with a failure naming it; what
    // was read before stays applied. A missing font face alone reads as empty.
    void registryValueBroken_data() {
        QTest::addColumn<int>("broken");   // index into registryNames
        QTest::addColumn<bool>("removed"); // else written with the other type
        QTest::addColumn<QStringList>("applied");
        // The window entry is applied before the load stops at Width, so Top, Left and Height are
        // already set; when Top is missing, no window entry appears.
        QTest::newRow("Window-Width missing")
            << 11 << true
            << QStringList({"OutlineFontName=Tahoma", "OutlineFontSize=12", "OutlineFontColor=-16777208",
                            "OutlineColor=-16777211", "PreviewFontName=Tahoma", "PreviewFontSize=14",
                            "PreviewFontColor=-16777208", "PreviewColor=-16777211",
                            "Window=1120,180 640x720"});
        // Only the face, read before the size that is now a string, is applied.
        QTest::newRow("Structure-FontSize a string") << 1 << false << QStringList({"OutlineFontName=Tahoma"});
        QTest::newRow("Preview-FontName a number")
            << 4 << false
            << QStringList({"OutlineFontName=Tahoma", "OutlineFontSize=12", "OutlineFontColor=-16777208",
                            "OutlineColor=-16777211"});
        QTest::newRow("Window-Top missing")
            << 8 << true
            << QStringList({"OutlineFontName=Tahoma", "OutlineFontSize=12", "OutlineFontColor=-16777208",
                            "OutlineColor=-16777211", "PreviewFontName=Tahoma", "PreviewFontSize=14",
                            "PreviewFontColor=-16777208", "PreviewColor=-16777211"});
    }
    void registryValueBroken() {
        QFETCH(int, broken);
        QFETCH(bool, removed);
        Store s;
        // The designed values are saved first, then one value is removed or rewritten with the
        // other type.
        s.writeRegistry();
        const QString name = QLatin1String(registryNames[broken]);
        {
            // The preview face is a string, so its wrong type is a dword; every other rewritten
            // row gets the string "12".
            auto key = s.key();
            if (removed)
                removeValue(s.registry, name);
            else if (broken == 4)
                key->writeDword(name, 1);
            else
                key->writeString(name, QStringLiteral("12"));
        }
        // Failure must escape LoadSettingsFromRegistry; reaching QFAIL means the load ended
        // without one.
        try {
            s.store.LoadSettingsFromRegistry();
            QFAIL("no failure");
        } catch (const Failure& failure) {
            QVERIFY2(failure.text().contains(name), qPrintable(failure.text()));
        }
        // applied lists only what was set before the failure.
        QTEST(s.settings.applied, "applied");
    }

    void registryFaceMissingReadsEmpty() {
        Store s;
        s.writeRegistry();
        // Removing the face does not stop the load: it reads as empty, FakeSettings ignores the
        // empty face, and Courier stays.
        removeValue(s.registry, QStringLiteral("Preview-FontName"));
        s.settings.previewFace = QStringLiteral("Courier");
        s.store.LoadSettingsFromRegistry();
        QVERIFY(s.settings.applied.contains("PreviewFontName="));
        QCOMPARE(s.settings.previewFace, "Courier");
    }

private:
    // 0xFF000005 read as a signed 32-bit value, which is -16777211.
    static qint32 ColourValueWindow() { return qint32(0xFF000005u); }
};

// QTEST_APPLESS_MAIN runs without a QApplication, since no widgets are built here.
QTEST_APPLESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
