/*
 * Every prompt the program asks for is appended to `requests` first and then answered from the
 * queue for its kind, front first. Plain messages (information, warning, error, failure) need no
 * answer. Open and save dialogs share `fileNames`, so a test queues their answers in the order the
 * program asks. When a queue is empty, answerFrom returns the cancel value and copies the
 * just-recorded request into `unexpected`.
 */
#include "fake_prompts.h"

void FakePrompts::record(PromptRecord::Kind kind, const QString& title, const QString& text,
                         const FileDialogRequest& request) {
    requests.append(PromptRecord{kind, title, text, request});
}

// Relies on record having run just before, so requests.last() is the prompt being answered and is
// never taken from an empty list.
template <typename T> T FakePrompts::answerFrom(QQueue<T>& queue, T whenEmpty) {
    if (queue.isEmpty()) {
        unexpected.append(requests.last());
        return whenEmpty;
    }
    return queue.dequeue();
}

Prompts::Answer FakePrompts::question(const QString& title, const QString& text) {
    record(PromptRecord::Kind::Question, title, text);
    return answerFrom(answers, Answer::Cancel);
}

void FakePrompts::information(const QString& title, const QString& text) {
    record(PromptRecord::Kind::Information, title, text);
}

void FakePrompts::warning(const QString& title, const QString& text) {
    record(PromptRecord::Kind::Warning, title, text);
}

void FakePrompts::error(const QString& text) {
    record(PromptRecord::Kind::Error, {}, text);
}

void FakePrompts::failure(const QString& text) {
    record(PromptRecord::Kind::Failure, {}, text);
}

QString FakePrompts::openFileName(const FileDialogRequest& request) {
    record(PromptRecord::Kind::OpenFile, request.title, {}, request);
    return answerFrom(fileNames, QString());
}

QString FakePrompts::saveFileName(const FileDialogRequest& request) {
    record(PromptRecord::Kind::SaveFile, request.title, {}, request);
    return answerFrom(fileNames, QString());
}

// The initial folder goes into the record's text field, since a folder browser has no message.
QString FakePrompts::folder(const QString& title, const QString& initialFolder) {
    record(PromptRecord::Kind::Folder, title, initialFolder);
    return answerFrom(folders, QString());
}

std::optional<QFont> FakePrompts::font(const QFont& initial) {
    record(PromptRecord::Kind::Font, {}, initial.toString());
    // Set before answerFrom, so a copy that lands in `unexpected` carries the initial font too.
    requests.last().font = initial;
    return answerFrom(fonts, std::optional<QFont>());
}

std::optional<QColor> FakePrompts::colour(const QColor& initial) {
    record(PromptRecord::Kind::Colour, {}, initial.name());
    // As with fonts, set before answerFrom so an unexpected prompt keeps its initial colour.
    requests.last().colour = initial;
    return answerFrom(colours, std::optional<QColor>());
}

QList<PromptRecord> FakePrompts::ofKind(PromptRecord::Kind kind) const {
    QList<PromptRecord> matching;
    for (const PromptRecord& request : requests)
        if (request.kind == kind)
            matching.append(request);
    return matching;
}

QStringList FakePrompts::texts(PromptRecord::Kind kind) const {
    QStringList result;
    for (const PromptRecord& request : ofKind(kind))
        result.append(request.text);
    return result;
}

// Empties the records and all queued answers, so a test can arrange a fresh round of prompts
// mid-way.
void FakePrompts::clear() {
    requests.clear();
    unexpected.clear();
    answers.clear();
    fileNames.clear();
    folders.clear();
    fonts.clear();
    colours.clear();
}
