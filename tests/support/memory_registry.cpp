/*
 * Keeps the registry as two in-memory roots, user and machine, each holding a hive plus a denied
 * flag and a failing flag. The HiveRegistry base reads through hive(), asks mayWrite() before
 * writing, and hands each changed hive back through store(). ClassesRoot has no hive of its own,
 * so deny and failStores apply to both roots when given it. Tests arrange and check contents
 * directly through hiveOf and valueText.
 */
#include "memory_registry.h"

#include "core/failure.h"

// Each hive is built with the name of its root.
MemoryRegistry::MemoryRegistry()
    : m_user{RegistryHive(rootName(RegistryRoot::CurrentUser))}, m_machine{RegistryHive(
                                                                     rootName(RegistryRoot::LocalMachine))} {}

void MemoryRegistry::deny(RegistryRoot root, bool denied) {
    if (root == RegistryRoot::ClassesRoot) {
        m_user.denied = m_machine.denied = denied;
        return;
    }
    rootOf(root).denied = denied;
}

void MemoryRegistry::failStores(RegistryRoot root, bool failing) {
    if (root == RegistryRoot::ClassesRoot) {
        m_user.failing = m_machine.failing = failing;
        return;
    }
    rootOf(root).failing = failing;
}

RegistryHive& MemoryRegistry::hiveOf(RegistryRoot root) {
    return rootOf(root).hive;
}

QString MemoryRegistry::valueText(RegistryRoot root, const QString& keyPath, const QString& valueName) {
    // Opened for reading without creating, so the check leaves no key behind; a missing key or
    // value gives a null string.
    auto key = openKey(root, keyPath, RegistryAccess::Read, false);
    if (!key || !key->hasValue(valueName))
        return {};
    try {
        return key->readString(valueName);
    } catch (const Failure&) {
        // A value that is not a string is read as a number instead: 255 becomes "dword:000000ff",
        // eight hex digits padded with zeros.
        return QStringLiteral("dword:%1").arg(key->readDword(valueName), 8, 16, QLatin1Char('0'));
    }
}

const RegistryHive& MemoryRegistry::hive(RegistryRoot root) {
    return rootOf(root).hive;
}

bool MemoryRegistry::mayWrite(RegistryRoot root) const {
    return !rootOf(root).denied;
}

// A failing root throws before anything is replaced, so its hive keeps its old content; otherwise
// the whole hive is replaced.
void MemoryRegistry::store(RegistryRoot root, const RegistryHive& changed) {
    Root& target = rootOf(root);
    if (target.failing)
        throw Failure(QStringLiteral("%1 can't be stored (test)").arg(rootName(root)));
    target.hive = changed;
}

// The non-const form reuses the const lookup, so both always pick the same root.
MemoryRegistry::Root& MemoryRegistry::rootOf(RegistryRoot root) {
    return const_cast<Root&>(std::as_const(*this).rootOf(root));
}

const MemoryRegistry::Root& MemoryRegistry::rootOf(RegistryRoot root) const {
    // ClassesRoot has no hive of its own; HiveRegistry resolves it before asking.
    return root == RegistryRoot::LocalMachine ? m_machine : m_user;
}
