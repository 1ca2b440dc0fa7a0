#include "app/command_guard.h"

#include "core/failure.h"
#include "platform/prompts.h"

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

void reportCurrentException(Prompts& prompts) {
    try {
        throw;
    } catch (const Failure& failure) {
        prompts.failure(failure.text());
    } catch (const std::exception& exception) {
        prompts.failure(QString::fromLocal8Bit(exception.what()));
    } catch (...) {
        // Something that is no exception class still stops the command; it has no text to show.
        prompts.failure(QString());
    }
}
