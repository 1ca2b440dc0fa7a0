/*
 * Answers two install questions: whether the marker key opens for reading under ClassesRoot, with
 * any thrown std::exception logged and counted as no, and whether a path ends in an expected name.
 */
#include "integration/integration_state.h"

#include <exception>

bool IsIntegrated(Registry& registry) {
    try {
        return registry.openKey(RegistryRoot::ClassesRoot, kIntegrationMarkerKey, RegistryAccess::Read,
                                false) != nullptr;
    } catch (const std::exception& failure) {
        qWarning("Integration state unknown, taken as not integrated: %s", failure.what());
        return false;
    }
}

bool HasExpectedFileName(const QString& programFilePath, const QString& expectedName) {
    return programFilePath.right(expectedName.size()) == expectedName;
}
