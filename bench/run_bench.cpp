// med_bench: times the .med reader and writer and the real program's launch on generated
// outlines, and prints one table. Run it from a Release build; see README.md.
#include "child_process.h"
#include "core/caption.h"
#include "core/med_format.h"
#include "outline_generator.h"
#include "strange_inputs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One launch's figures: ms is the time the program itself reported, peakMb the child's maximum
// resident size, and caption the text it reported.
struct Launch {
    double ms = 0;
    double peakMb = 0;
    QString caption;
};

// Each optional stays empty when its figure failed, and prints as n/a.
struct Row {
    qint64 nodes = 0;
    QString file;
    double fileMb = 0;
    std::optional<double> floorMs, readMs, writeMs, captionUs;
    std::optional<Launch> launch;
};

// With an even count the upper middle value is taken; empty input gives nothing.
std::optional<double> median(std::vector<double> values) {
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(std::int64_t startNs) {
    return double(monotonicNs() - startNs) / 1e6;
}

// The median over `runs` fresh processes of what `measure` returns; nothing when one failed.
std::optional<double> medianInChildren(int runs, const std::function<double()>& measure) {
    // Each run is a fresh fork, so nothing loaded or cached by an earlier run carries over. A run
    // that fails or returns a negative figure abandons the whole figure.
    std::vector<double> values;
    for (int run = 0; run < runs; ++run) {
        const std::optional<double> value = inChild(measure);
        if (!value || *value < 0)
            return std::nullopt;
        values.push_back(*value);
    }
    return median(values);
}

// The floor: what any program pays to get the file into memory and find its lines.
double floorMs(const QString& path) {
    const std::int64_t start = monotonicNs();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // volatile keeps the count from being optimised away, so the floor includes scanning every
    // byte for newlines.
    volatile qsizetype lines = std::count(bytes.begin(), bytes.end(), '\n');
    (void)lines;
    return msSince(start);
}

double readMs(const QString& path, qint64 expectedNodes) {
    const std::int64_t start = monotonicNs();
    const MedReadResult result = readMedFile(path);
    const double ms = msSince(start);
    // A node count other than the expected one turns the time into -1, which the table shows as
    // n/a.
    return result.outline.nodeCount() == expectedNodes ? ms : -1;
}

// The title refresh's text on the loaded outline, in microseconds a call: it must not grow with
// the outline, since every edit refreshes the title.
double captionUs(const QString& path) {
    const MedReadResult result = readMedFile(path);
    ChangeCounters counters;
    constexpr int Calls = 10000;
    qsizetype length = 0;
    const std::int64_t start = monotonicNs();
    for (int call = 0; call < Calls; ++call) {
        // The counters change on every call, so no call can reuse the previous text. The summed
        // length keeps the result in use and shows that captionText produced something. The time
        // is averaged over 10000 calls, so 5 ms in all reads as 0.5 us.
        counters.Inserted = call;
        counters.recomputeTotal();
        length += captionText(QStringLiteral("outline.med"), counters, result.outline.nodeCount()).size();
    }
    const double us = msSince(start) * 1000.0 / Calls;
    return length > 0 ? us : -1;
}

// Writes what was read to a second file, which must come out the same bytes.
double writeMs(const QString& path, const QString& copyPath) {
    const MedReadResult result = readMedFile(path);
    // Only the write is timed, not the read before it or the comparison after it.
    const std::int64_t start = monotonicNs();
    writeMedFile(result.outline, copyPath);
    const double ms = msSince(start);
    QFile original(path), copy(copyPath);
    const bool same = original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly) &&
                      original.readAll() == copy.readAll();
    // The copy is removed whether or not it matched.
    QFile::remove(copyPath);
    return same ? ms : -1;
}

// Starts the program on `file` and waits for its report that the loaded window is on screen.
std::optional<Launch> launchOnce(const QString& program, const QString& file) {
    // t0 is taken just before the spawn and handed to the program in its environment, so its
    // report can count from the same monotonic instant.
    const std::int64_t t0 = monotonicNs();
    const std::optional<Child> child = spawnProcess({program.toStdString(), file.toStdString()},
                                                    {"NODRIX_BENCH_T0=" + std::to_string(t0)}, true, true);
    if (!child)
        return std::nullopt;
    // The program must print the report line within 60 s; otherwise it is killed, so wait4 below
    // cannot wait forever.
    const std::optional<std::string> line = readLineStartingWith(child->output, "NODRIX_SHOWN ms=", 60000);
    if (!line)
        kill(child->pid, SIGKILL);
    // The read end is closed before waiting, so any further stdout write by the program fails
    // instead of blocking on a full pipe.
    close(child->output);
    rusage usage{};
    int status = 0;
    // wait4 reaps the child and returns its resource use. ru_maxrss is in kilobytes on Linux,
    // hence the division by 1024 for MB.
    wait4(child->pid, &status, 0, &usage);
    if (!line)
        return std::nullopt;
    const QString text = QString::fromStdString(*line);
    // The time is the first space-separated field after the prefix, and the caption is everything
    // after "caption="; "812.5 caption=a.med" gives 812.5 ms and "a.med".
    return Launch{text.section(u' ', 0, 0).toDouble(), double(usage.ru_maxrss) / 1024.0,
                  text.section(QStringLiteral("caption="), 1)};
}

std::optional<Launch> launchMedian(const QString& program, const QString& file, int runs) {
    std::vector<double> times, peaks;
    QString caption;
    // Time and peak medians are taken separately, so they may come from different runs, and the
    // caption is the last run's. The dereferences below rely on runs being at least 1, which main
    // ensures.
    for (int run = 0; run < runs; ++run) {
        const std::optional<Launch> launch = launchOnce(program, file);
        if (!launch)
            return std::nullopt;
        times.push_back(launch->ms);
        peaks.push_back(launch->peakMb);
        caption = launch->caption;
    }
    return Launch{*median(times), *median(peaks), caption};
}

QString withRatio(const std::optional<double>& ms, const std::optional<double>& floor) {
    if (!ms)
        return QStringLiteral("n/a");
    // One decimal below 100 ms, none above. With a floor, the ratio follows: 45.2 ms over a 9.0 ms
    // floor prints "45.2 (5.0x)".
    const QString value = QString::number(*ms, 'f', *ms < 100 ? 1 : 0);
    return floor ? QStringLiteral("%1 (%2x)").arg(value).arg(*ms / *floor, 0, 'f', 1) : value;
}

void printTable(const std::vector<Row>& rows) {
    std::printf("%-9s %8s %9s %17s %17s %17s %8s %11s\n", "nodes", "file MB", "floor ms", "readMedFile ms",
                "writeMedFile ms", "launch ms", "peak MB", "caption us");
    // The floor column carries no ratio to itself; the read, write and launch columns are shown
    // against it.
    for (const Row& row : rows) {
        std::printf(
            "%-9lld %8.1f %9s %17s %17s %17s %8s %11s\n", static_cast<long long>(row.nodes), row.fileMb,
            qPrintable(withRatio(row.floorMs, std::nullopt)), qPrintable(withRatio(row.readMs, row.floorMs)),
            qPrintable(withRatio(row.writeMs, row.floorMs)),
            qPrintable(withRatio(row.launch ? std::optional(row.launch->ms) : std::nullopt, row.floorMs)),
            qPrintable(row.launch ? QString::number(row.launch->peakMb, 'f', 0) : QStringLiteral("n/a")),
            qPrintable(row.captionUs ? QString::number(*row.captionUs, 'f', 2) : QStringLiteral("n/a")));
    }
}

struct StrangeRow {
    StrangeInput input;
    QString file;
    double fileMb = 0;
    std::optional<double> readMs, writeMs;
    std::optional<Launch> launch;
};

// No floor is measured for strange inputs, so these columns carry no ratio, and there is no
// caption column.
void printStrangeTable(const std::vector<StrangeRow>& rows) {
    std::printf("\n%-19s %8s %15s %16s %17s %8s\n", "strange input", "file MB", "readMedFile ms",
                "writeMedFile ms", "launch ms", "peak MB");
    for (const StrangeRow& row : rows) {
        std::printf(
            "%-19s %8.1f %15s %16s %17s %8s\n", qPrintable(row.input.name), row.fileMb,
            qPrintable(withRatio(row.readMs, std::nullopt)), qPrintable(withRatio(row.writeMs, std::nullopt)),
            qPrintable(withRatio(row.launch ? std::optional(row.launch->ms) : std::nullopt, std::nullopt)),
            qPrintable(row.launch ? QString::number(row.launch->peakMb, 'f', 0) : QStringLiteral("n/a")));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Times the .med reader and writer and the program's launch.");
    parser.addHelpOption();
    const QCommandLineOption sizesOption("sizes", "Comma-separated node counts.", "list",
                                         "10000,100000,1000000");
    const QCommandLineOption runsOption("runs", "Runs per figure (the median is shown).", "n", "5");
    // The default path comes from a build-time macro.
    const QCommandLineOption programOption("program", "The Nodrix binary.", "path", NODRIX_PROGRAM);
    const QCommandLineOption noStrangeOption("no-strange", "Leave out the table of strange inputs.");
    const QCommandLineOption dirOption("dir", "Folder for the generated files.", "path",
                                       QDir::temp().filePath("nodrix-bench"));
    parser.addOptions({sizesOption, runsOption, programOption, dirOption, noStrangeOption});
    parser.process(app);
    // At least one run, which launchMedian's median dereferences depend on.
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const QString program = parser.value(programOption);
    const QDir dir(parser.value(dirOption));
    dir.mkpath(".");

    QStringList notes;
    std::vector<Row> rows;
    for (const QString& sizeText : parser.value(sizesOption).split(u',', Qt::SkipEmptyParts)) {
        Row row;
        row.nodes = sizeText.toLongLong();
        row.file = dir.filePath(QStringLiteral("outline_%1.med").arg(row.nodes));
        // The file is generated in a forked child, so the generator's memory peak stays out of
        // this runner, whose peak the launched program's reported peak would also take in.
        if (inChild([&] { return writeGeneratedMed(row.nodes, row.file) ? 0.0 : -1.0; }).value_or(-1) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(row.file));
            return 1;
        }
        row.fileMb = double(QFileInfo(row.file).size()) / 1e6;
        row.floorMs = medianInChildren(runs, [&] { return floorMs(row.file); });
        row.readMs = medianInChildren(runs, [&] { return readMs(row.file, row.nodes); });
        // The copy sits next to the original, and writeMs deletes it.
        row.writeMs = medianInChildren(runs, [&] { return writeMs(row.file, row.file + ".copy"); });
        row.captionUs = medianInChildren(runs, [&] { return captionUs(row.file); });
        // readMs and writeMs return -1 on a mismatch, and medianInChildren turns that into
        // nothing, so an empty figure here means the round trip failed.
        if (!row.readMs || !row.writeMs)
            notes << QStringLiteral("%1: the outline did not read or write back the same").arg(row.nodes);
        rows.push_back(row);
    }

    std::vector<StrangeRow> strangeRows;
    if (!parser.isSet(noStrangeOption)) {
        for (const StrangeInput& input : strangeInputs()) {
            // Strange inputs are written straight from this process rather than in a child, so
            // their size is the size of their bytes.
            StrangeRow row{input, dir.filePath(input.fileName)};
            QFile file(row.file);
            if (!file.open(QIODevice::WriteOnly) || file.write(input.bytes) != input.bytes.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(row.file));
                return 1;
            }
            file.close();
            row.fileMb = double(input.bytes.size()) / 1e6;
            row.readMs = medianInChildren(runs, [&] { return readMs(row.file, input.nodes); });
            row.writeMs = medianInChildren(runs, [&] { return writeMs(row.file, row.file + ".copy"); });
            if (!row.readMs || !row.writeMs)
                notes << QStringLiteral("%1: did not read or write back the same").arg(input.name);
            strangeRows.push_back(row);
        }
    }

    // Launches are only tried for an executable program. The display lives until the end of this
    // block, so any private Xvfb is stopped before the tables print.
    if (!QFileInfo(program).isExecutable()) {
        notes << QStringLiteral("launch: no program at %1").arg(program);
    } else {
        const Display display;
        if (!display.ok())
            notes << QStringLiteral("launch: no display (Xvfb could not be started)");
        // Without a display no launch is tried, so every row gets the no-report note.
        for (Row& row : rows) {
            if (display.ok())
                row.launch = launchMedian(program, row.file, runs);
            // Each size gets a note either way: the caption the program reported, or the missing
            // report.
            notes << (row.launch
                          ? QStringLiteral("%1: caption \"%2\"").arg(row.nodes).arg(row.launch->caption)
                          : QStringLiteral("%1: the program gave no launch report").arg(row.nodes));
        }
        for (StrangeRow& row : strangeRows) {
            if (display.ok())
                row.launch = launchMedian(program, row.file, runs);
            if (!row.launch)
                notes << QStringLiteral("%1: the program gave no launch report").arg(row.input.name);
        }
    }

    printTable(rows);
    if (!strangeRows.empty())
        printStrangeTable(strangeRows);
    // The notes come after both tables.
    for (const QString& note : notes)
        std::printf("  %s\n", qPrintable(note));
    return 0;
}
