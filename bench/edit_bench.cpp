// edit_bench: times each editing command on generated outlines, from the command to the new
// caption text, through the same path a key takes (EditCommands over OutlineModel, counted by
// DocumentCommands). Run it from a Release build; see README.md.
#include "app/document_commands.h"
#include "app/outline_model.h"
#include "app/outline_view.h"
#include "core/med_format.h"
#include "editing/edit_commands.h"
#include "editing/outline_display.h"
#include "editing/view_display.h"
#include "outline_generator.h"
#include "platform/prompts.h"
#include "platform/system_services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPlainTextEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Answers every question with Cancel and every dialog with nothing, so no command can stall the
// timing on a prompt.
class SilentPrompts : public Prompts {
public:
    Answer question(const QString&, const QString&) override { return Answer::Cancel; }
    void information(const QString&, const QString&) override {}
    void warning(const QString&, const QString&) override {}
    void error(const QString&) override {}
    void failure(const QString&) override {}
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    QString folder(const QString&, const QString&) override { return {}; }
    std::optional<QFont> font(const QFont&) override { return {}; }
    std::optional<QColor> colour(const QColor&) override { return {}; }
};

// Returns one fixed date, so the date-stamp text, and the time it takes, is the same on every run.
class FixedClock : public Clock {
public:
    QDate today() const override { return QDate(2013, 5, 21); }
};

// The commands' own share: the view's is measured with the view.
class NoDisplay : public OutlineDisplay {
public:
    void expandNode(NodeId) override {}
    void collapseSubtree(NodeId) override {}
    void selectNode(NodeId) override {}
    void showPreview(const QString&) override {}
};

// Microseconds on steady_clock as a double; only differences between two calls are used.
double nowUs() {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The generated outline under one top node "Top", so one subtree holds every other node.
Outline wrappedOutline(qint64 nodes) {
    QByteArray body = generateMedBytes(nodes).mid(3); // without the byte-order mark
    // Indents every line after the first by one TAB. The body's final CR LF also gains a TAB,
    // which chop(1) removes. Example: "A\r\n\tB\r\n" becomes "A\r\n\t\tB\r\n\t" and then
    // "A\r\n\t\tB\r\n".
    body.replace("\r\n", "\r\n\t");
    body.chop(1);
    // The first body line gets its TAB from the "Top\r\n\t" prefix, so every generated node sits
    // at least one level under Top.
    return readMedBytes("\xEF\xBB\xBF"
                        "Top\r\n\t" +
                        body)
        .outline;
}

// The commands over the outline, alone or with the real outline view (offscreen, the whole
// outline expanded) and preview pane following them.
struct Session {
    // The view is built before the EditCommands, so the commands can be handed the ViewDisplay;
    // without a view they report to noDisplay.
    Session(qint64 nodes, bool withView) {
        model.replaceOutline(wrappedOutline(nodes));
        if (withView) {
            view = std::make_unique<OutlineView>();
            view->setModel(&model);
            view->resize(400, 600);
            view->show();
            // Expanding index 0,0, the Top node, opens the whole outline, so edits run against a
            // fully expanded view.
            view->expandSubtree(model.index(0, 0));
            viewDisplay = std::make_unique<ViewDisplay>(model, *view, preview);
        }
        // The cast gives both branches of the conditional the common type OutlineDisplay&.
        edits = std::make_unique<EditCommands>(
            model, documents, clock, viewDisplay ? static_cast<OutlineDisplay&>(*viewDisplay) : noDisplay);
    }
    const Outline& outline() const { return model.outline(); }

    OutlineModel model;
    SilentPrompts prompts;
    FixedClock clock;
    NoDisplay noDisplay;
    QPlainTextEdit preview;
    std::unique_ptr<OutlineView> view;
    std::unique_ptr<ViewDisplay> viewDisplay;
    // Members are built in declaration order, so documents comes after the model, prompts and
    // clock it takes by reference. edits is declared last and so is destroyed first.
    DocumentCommands documents{model, prompts, clock};
    std::unique_ptr<EditCommands> edits;
};

// Up to `count` nodes spread over the outline that `fits` accepts.
std::vector<NodeId> samples(const Outline& outline, int count, const std::function<bool(NodeId)>& fits) {
    // Matching nodes are gathered in pre-order, then every step-th one is taken from the start.
    // With 1000 matches and count 200, step is 5 and indices 0, 5, ..., 995 are picked. With 150
    // matches, step is 1 and all 150 come back.
    std::vector<NodeId> all;
    outline.forEachPreOrder([&](NodeId id, int) {
        if (fits(id))
            all.push_back(id);
    });
    std::vector<NodeId> picked;
    const std::size_t step = std::max<std::size_t>(1, all.size() / std::size_t(count));
    for (std::size_t at = 0; at < all.size() && picked.size() < std::size_t(count); at += step)
        picked.push_back(all[at]);
    return picked;
}

bool isLeaf(const Outline& outline, NodeId id) {
    return outline.childCount(id) == 0;
}

bool hasBothSiblings(const Outline& outline, NodeId id) {
    // Requires one sibling before and one after, so both move up and move down have room.
    return outline.row(id) > 0 && outline.row(id) + 1 < outline.childCount(outline.parent(id));
}

// The median time of `command` over the sample nodes, in microseconds.
double medianUs(const std::vector<NodeId>& nodes, const std::function<void(NodeId)>& command) {
    // One call per node, each timed on its own.
    std::vector<double> times;
    for (const NodeId node : nodes) {
        const double start = nowUs();
        command(node);
        times.push_back(nowUs() - start);
    }
    if (times.empty())
        return -1;
    std::sort(times.begin(), times.end());
    // With an even count the upper middle is taken: sorted times 1, 2, 3, 4 give 3. A result of -1
    // means no node fitted, and it prints as n/a.
    return times[times.size() / 2];
}

// The node whose subtree is closest to `size` nodes.
NodeId subtreeOfSize(const Outline& outline, qsizetype size) {
    // total is indexed by NodeId, so it is sized to the largest id seen plus one.
    std::vector<NodeId> order;
    NodeId last = 0;
    outline.forEachPreOrder([&](NodeId id, int) {
        order.push_back(id);
        last = std::max(last, id);
    });
    std::vector<qsizetype> total(std::size_t(last) + 1, 0);
    NodeId best = NoNode;
    // Walking pre-order backwards visits every child before its parent, so each child's total is
    // final when the parent adds it up. With strict <, a tie keeps the node met first in this
    // reverse walk. Example: for size 10, totals of 9 and 12 give the node with 9.
    for (auto id = order.rbegin(); id != order.rend(); ++id) {
        qsizetype sum = 1;
        for (int row = 0; row < outline.childCount(*id); ++row)
            sum += total[outline.child(*id, row)];
        total[*id] = sum;
        if (best == NoNode || std::abs(sum - size) < std::abs(total[best] - size))
            best = *id;
    }
    return best;
}

using Figures = std::vector<std::pair<std::string, double>>; // row name, time (us), in order

// The commands change one outline in turn, so each row is timed on the outline the earlier rows
// left, and sample nodes are chosen afresh for each row. Rows must be pushed in the same order on
// every call, because main prints row i of each column by index.
Figures measure(qint64 nodes, int sampleCount, bool withView) {
    Figures figures;
    Session session(nodes, withView);
    const Outline& outline = session.outline();
    EditCommands& edits = *session.edits;
    const auto leaves = [&] {
        return samples(outline, sampleCount, [&](NodeId id) { return isLeaf(outline, id); });
    };
    const auto middles = [&] {
        return samples(outline, sampleCount,
                       [&](NodeId id) { return isLeaf(outline, id) && hasBothSiblings(outline, id); });
    };

    figures.emplace_back("insert inside", medianUs(leaves(), [&](NodeId id) {
                             edits.ApplyValue(vkInsertInside, id, "new node");
                         }));
    figures.emplace_back("insert above", medianUs(leaves(), [&](NodeId id) {
                             edits.ApplyValue(vkInsertAbove, id, "new node");
                         }));
    figures.emplace_back("insert below", medianUs(leaves(), [&](NodeId id) {
                             edits.ApplyValue(vkInsertBelow, id, "new node");
                         }));
    figures.emplace_back(
        "rename", medianUs(leaves(), [&](NodeId id) { edits.ApplyValue(vkRename, id, "renamed node"); }));
    figures.emplace_back("date stamp", medianUs(leaves(), [&](NodeId id) { edits.MakeDateStamp(id); }));
    figures.emplace_back("move up", medianUs(middles(), [&](NodeId id) { edits.MoveSelectedUp(id); }));
    figures.emplace_back("move down", medianUs(middles(), [&](NodeId id) { edits.MoveSelectedDown(id); }));
    // Leaves at least three levels below the root, so their parent is itself nested.
    const auto nested = samples(outline, sampleCount, [&](NodeId id) {
        return isLeaf(outline, id) && outline.parent(outline.parent(id)) != outline.root();
    });
    figures.emplace_back("move to parent",
                         medianUs(nested, [&](NodeId id) { edits.MoveSelectedToParent(id); }));
    const auto targets = middles();
    // next cycles through targets, so the n-th dropped leaf goes to target n modulo the number of
    // targets.
    std::size_t next = 0;
    figures.emplace_back("drop on a label", medianUs(leaves(), [&](NodeId id) {
                             edits.Drop(id, DropZone::dzOnNode, targets[next++ % targets.size()]);
                         }));
    figures.emplace_back("delete a leaf", medianUs(leaves(), [&](NodeId id) { edits.Delete(id); }));

    // A single delete of about a tenth of the outline, timed once rather than as a median. For
    // 100000 nodes it is the subtree closest to 10000 nodes.
    const NodeId big = subtreeOfSize(outline, nodes / 10);
    const double start = nowUs();
    edits.Delete(big);
    figures.emplace_back("delete a tenth", nowUs() - start);
    return figures;
}

// Expand Nodes on the top node, whose subtree is the whole outline, through the real view.
double expandWholeUs(qint64 nodes) {
    // A fresh model and view, so the expansion starts from a collapsed tree rather than from a
    // Session that is already expanded.
    OutlineModel model;
    model.replaceOutline(wrappedOutline(nodes));
    OutlineView view;
    view.setModel(&model);
    view.resize(400, 600);
    view.show();
    const double start = nowUs();
    view.expandSubtree(model.index(0, 0));
    return nowUs() - start;
}

// 2500 us prints as "2.5 ms" and 12.34 us as "12.3 us"; nothing or a negative time prints "n/a".
QString cell(const std::optional<double>& us) {
    if (!us || *us < 0)
        return QStringLiteral("n/a");
    return *us >= 1000 ? QStringLiteral("%1 ms").arg(*us / 1000, 0, 'f', 1)
                       : QStringLiteral("%1 us").arg(*us, 0, 'f', 1);
}

} // namespace

int main(int argc, char* argv[]) {
    // Set before QApplication is built, since the platform plugin is chosen then; an existing
    // setting is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Times each editing command from the command to the caption.");
    parser.addHelpOption();
    const QCommandLineOption sizesOption("sizes", "Comma-separated node counts.", "list",
                                         "10000,100000,1000000");
    const QCommandLineOption samplesOption("samples", "Nodes each command is timed on (median shown).", "n",
                                           "200");
    parser.addOptions({sizesOption, samplesOption});
    parser.process(app);

    std::vector<qint64> sizes;
    // Entries that do not parse become 0 nodes.
    for (const QString& size : parser.value(sizesOption).split(u',', Qt::SkipEmptyParts))
        sizes.push_back(size.toLongLong());
    // At least one sample, which also keeps samples() from dividing by zero.
    const int sampleCount = std::max(1, parser.value(samplesOption).toInt());

    // Two columns per size, alternating: the commands alone, then with the view, matching the
    // header printed below.
    std::vector<Figures> figures; // per size: the commands alone, then with the view
    std::vector<double> expand;
    for (const qint64 nodes : sizes) {
        figures.push_back(measure(nodes, sampleCount, false));
        figures.push_back(measure(nodes, sampleCount, true));
        expand.push_back(expandWholeUs(nodes));
    }

    std::printf("%-18s", "command");
    for (const qint64 nodes : sizes)
        std::printf(" %12lld %12s", static_cast<long long>(nodes), "+ view");
    std::printf("\n");
    for (std::size_t row = 0; row < figures.front().size(); ++row) {
        std::printf("%-18s", figures.front()[row].first.c_str());
        for (const Figures& column : figures)
            std::printf(" %12s", qPrintable(cell(column[row].second)));
        std::printf("\n");
    }
    std::printf("%-18s", "expand all (F1)");
    // The expand figure has only a with-view value, so the commands-alone column is left blank.
    for (const double us : expand)
        std::printf(" %12s %12s", "", qPrintable(cell(us)));
    std::printf("\n");
    return 0;
}
