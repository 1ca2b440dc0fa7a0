#pragma once

#include "app/document_commands.h"
#include "app/outline_model.h"
#include "editing/edit_commands.h"
#include "editing/outline_display.h"
#include "fake_prompts.h"
#include "fake_services.h"
#include "outline_notation.h"

#include <QAbstractItemModelTester>

// The caption of an outline with no file after a title refresh, from its counts on:
// counted("1ch : 1ins 0ren 0del 0mov - 5 Nodes").
inline QString counted(const char* counts) {
    return QStringLiteral("New Med File - ") + QLatin1String(counts);
}

// What the edit commands asked of the screen, in order: "expand Red", "collapse Blue",
// "select Green", "select none", "preview Lime".
struct RecordingDisplay : OutlineDisplay {
    explicit RecordingDisplay(const OutlineModel& model) : model(model) {}
    QString name(NodeId node) const {
        return node == NoNode ? QStringLiteral("none") : model.outline().text(node);
    }
    void expandNode(NodeId node) override { calls << "expand " + name(node); }
    void collapseSubtree(NodeId node) override { calls << "collapse " + name(node); }
    void selectNode(NodeId node) override { calls << "select " + name(node); }
    void showPreview(const QString& text) override { calls << "preview " + text; }

    const OutlineModel& model;
    QStringList calls;
};

// The edit commands over an outline written in the test notation, without any window. The model
// tester checks every signal the model sends while the commands run.
struct EditFixture {
    explicit EditFixture(const QString& notation) {
        model.replaceOutline(outlineFrom(notation));
        QObject::connect(&documents, &DocumentCommands::captionChanged,
                         [this](const QString& text) { caption = text; });
    }

    NodeId node(const QString& text) const {
        return text.isEmpty() ? NoNode : nodeNamed(model.outline(), text);
    }
    QString outline() const { return notationOf(model.outline()); }
    QString displayCalls() const { return display.calls.join(QStringLiteral("; ")); }

    OutlineModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    FakePrompts prompts;
    FakeClock clock;
    RecordingDisplay display{model};
    DocumentCommands documents{model, prompts, clock};
    EditCommands edits{model, documents, clock, display};
    QString caption; // the last title refresh's caption; empty while none ran
};
