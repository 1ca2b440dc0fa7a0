// view_bench: the outline view (tvMedis) over generated outlines: expand and collapse all, one
// change of the outline with the events processed, and the paint of a screenful. Run it from a
// Release build (bench/run.sh does) on the offscreen platform; see README.md.
#include "app/outline_model.h"
#include "app/outline_view.h"
#include "core/med_format.h"
#include "outline_generator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double msOf(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void settle() {
    QCoreApplication::processEvents();
}

struct Figures {
    double expandAllMs = 0, collapseAllMs = 0;
    double insertMs = 0, removeMs = 0, moveMs = 0, renameMs = 0, paintMs = 0;
    double bytesPerRow = 0;
};

void expandAll(OutlineView& view, const OutlineModel& model, bool expanded) {
    for (int row = 0; row < model.rowCount(); ++row)
        expanded ? view.expandSubtree(model.index(row, 0)) : view.collapseSubtree(model.index(row, 0));
}

// A leaf in the middle of the outline, selected and on screen, as a user editing there has it.
NodeId leafInTheMiddle(const Outline& outline) {
    NodeId middle = NoNode;
    qsizetype seen = 0;
    const qsizetype wanted = outline.nodeCount() / 2;
    outline.forEachPreOrder([&](NodeId id, int) {
        if (middle == NoNode && ++seen >= wanted && outline.childCount(id) == 0 && outline.row(id) > 0)
            middle = id;
    });
    return middle;
}

// One insert, remove, move and rename next to `leaf`, each followed by the events it causes
// (the view's update and paint): the median over `runs` of each.
void timeChanges(OutlineModel& model, NodeId leaf, int runs, Figures& figures) {
    std::vector<double> inserts, removes, moves, renames;
    const Outline& outline = model.outline();
    // The first rounds also fill caches (glyphs, the text pool's first blocks): not timed.
    constexpr int WarmUp = 10;
    for (int run = -WarmUp; run < runs; ++run) {
        const NodeId parent = outline.parent(leaf);
        NodeId added = NoNode;
        inserts.push_back(msOf([&] {
            added = model.insertNode(parent, outline.row(leaf) + 1, QStringLiteral("inserted node"));
            settle();
        }));
        removes.push_back(msOf([&] {
            model.removeNode(added);
            settle();
        }));
        moves.push_back(msOf([&] {
            model.moveNode(leaf, parent, outline.row(leaf) - 1); // up one place
            settle();
        }));
        model.moveNode(leaf, parent, outline.row(leaf) + 1);
        settle();
        renames.push_back(msOf([&] {
            model.setNodeText(leaf, QStringLiteral("renamed %1").arg(run + WarmUp));
            settle();
        }));
    }
    const auto timed = [](std::vector<double>& values) {
        values.erase(values.begin(), values.begin() + WarmUp);
    };
    timed(inserts);
    timed(removes);
    timed(moves);
    timed(renames);
    figures.insertMs = median(inserts);
    figures.removeMs = median(removes);
    figures.moveMs = median(moves);
    figures.renameMs = median(renames);
}

// The slowest paint of a screenful over scroll positions from the top to the bottom.
double paintMs(OutlineView& view) {
    double slowest = 0;
    QScrollBar* bar = view.verticalScrollBar();
    for (int step = 0; step <= 10; ++step) {
        bar->setValue(int(qint64(bar->maximum()) * step / 10));
        settle();
        std::vector<double> paints;
        for (int run = 0; run < 5; ++run)
            paints.push_back(msOf([&] { view.viewport()->repaint(); }));
        slowest = std::max(slowest, median(paints));
    }
    return slowest;
}

Figures measure(qint64 nodes, bool expanded, int runs) {
    OutlineModel model;
    model.replaceOutline(readMedBytes(generateMedBytes(nodes)).outline);
    OutlineView view;
    view.setModel(&model);
    view.resize(640, 720);
    view.show();
    settle();

    Figures figures;
    std::vector<double> expands, collapses;
    for (int run = 0; run < runs; ++run) {
        expands.push_back(msOf([&] {
            expandAll(view, model, true);
            settle();
        }));
        if (run == 0)
            figures.bytesPerRow =
                double(view.visibleRows().memoryBytes()) / double(view.visibleRows().rowCount());
        collapses.push_back(msOf([&] {
            expandAll(view, model, false);
            settle();
        }));
    }
    figures.expandAllMs = median(expands);
    figures.collapseAllMs = median(collapses);

    if (expanded)
        expandAll(view, model, true);
    const NodeId leaf = leafInTheMiddle(model.outline());
    view.setCurrentIndex(model.indexOf(leaf));
    settle();
    timeChanges(model, leaf, runs * 10, figures);
    figures.paintMs = paintMs(view);
    return figures;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Times the outline view on generated outlines.");
    parser.addHelpOption();
    const QCommandLineOption sizesOption("sizes", "Comma-separated node counts.", "list",
                                         "10000,100000,1000000");
    const QCommandLineOption runsOption("runs", "Runs per figure (the median is shown).", "n", "5");
    parser.addOptions({sizesOption, runsOption});
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    std::printf(
        "\nOutline view (offscreen, 640 x 720; change = through OutlineModel with the events processed)\n");
    std::printf("%-9s %-9s %10s %12s %10s %10s %10s %10s %9s %10s\n", "nodes", "outline", "expand ms",
                "collapse ms", "insert ms", "remove ms", "move ms", "rename ms", "paint ms", "index B/row");
    for (const QString& sizeText : parser.value(sizesOption).split(u',', Qt::SkipEmptyParts)) {
        const qint64 nodes = sizeText.toLongLong();
        for (const bool expanded : {true, false}) {
            const Figures f = measure(nodes, expanded, runs);
            std::printf("%-9lld %-9s %10.1f %12.1f %10.3f %10.3f %10.3f %10.3f %9.2f %10.1f\n",
                        static_cast<long long>(nodes), expanded ? "expanded" : "collapsed", f.expandAllMs,
                        f.collapseAllMs, f.insertMs, f.removeMs, f.moveMs, f.renameMs, f.paintMs,
                        f.bytesPerRow);
            std::fflush(stdout);
        }
    }
    return 0;
}
