#include "app/command_guard.h"

#include "core/failure.h"
#include "platform/prompts.h"

#include <QString>
#include <exception>

bool runGuarded(Prompts& prompts, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (...) {
        reportCurrentException(prompts);
        return false;
    }
}

namespace {

// The text of the exception being handled.
QString currentExceptionText() {
    try {
        throw;
    } catch (const Failure& failure) {
        return failure.text();
    } catch (const std::exception& exception) {
        return QString::fromLocal8Bit(exception.what());
    } catch (...) {
        // Something that is no exception class still stops the command; it has no text to show.
        return QString();
    }
}

} // namespace

void reportCurrentException(Prompts& prompts) {
    prompts.failure(currentExceptionText());
}

int reportFatalException(Prompts* prompts, std::FILE* stream) {
    const QString text = currentExceptionText();
    std::fprintf(stream, "Nodrix could not run: %s\n",
                 text.isEmpty() ? "an unknown failure" : text.toLocal8Bit().constData());
    std::fflush(stream);
    if (prompts)
        prompts->failure(text);
    return 1;
}
