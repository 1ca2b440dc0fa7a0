/*
 * Implements Registry over in-memory hives that a subclass supplies: hive(), mayWrite() and
 * store() are the subclass's side, while openKey, locate and change are shared. openKey maps
 * ClassesRoot onto the user's or the machine's Software\Classes, checks write permission and
 * creates missing keys. HiveKey then looks its node up again at each read and write, so a hive the
 * subclass reloads is seen at once. Every change copies the root's hive, edits the copy and hands
 * it whole to store.
 */
#include "platform/hive_registry.h"

#include "core/failure.h"

namespace {

// The two keys ClassesRoot paths are placed under in a real root.
const QStringList kClassesPath{QStringLiteral("Software"), QStringLiteral("Classes")};

// How many keys of the path exist in the hive, from the root down.
qsizetype existingDepth(const RegistryHive& hive, const QStringList& path) {
    // For path Software\Classes\.med in a hive holding only Software\Classes, the result is 2.
    const RegistryNode* node = &hive.root();
    qsizetype depth = 0;
    // The assignment moves down one key per match and stops at the first missing child.
    while (depth < path.size() && (node = node->child(path[depth])))
        ++depth;
    return depth;
}

} // namespace

// An open key: it remembers where it lives and looks its node up at each call, so it always sees
// the hive's current content.
class HiveKey : public RegistryKey {
public:
    // The opened root and path serve error messages and subkeys; the resolved location serves
    // every lookup.
    HiveKey(HiveRegistry& registry, RegistryRoot openedRoot, QStringList openedPath,
            HiveRegistry::Location location, RegistryAccess access)
        : m_registry(registry), m_openedRoot(openedRoot), m_openedPath(std::move(openedPath)),
          m_location(std::move(location)), m_access(access) {}

    // False also when the key itself no longer exists in the current hive.
    bool hasValue(const QString& name) const override {
        const RegistryNode* node = currentNode();
        return node && node->value(name);
    }

    QString readString(const QString& name) const override {
        return readValue(name, RegistryValue::Type::String).text;
    }

    std::uint32_t readDword(const QString& name) const override {
        return readValue(name, RegistryValue::Type::Dword).number;
    }

    void writeString(const QString& name, const QString& value) override {
        writeValue(RegistryValue{name, RegistryValue::Type::String, value, 0});
    }

    void writeDword(const QString& name, std::uint32_t value) override {
        writeValue(RegistryValue{name, RegistryValue::Type::Dword, {}, value});
    }

    // A key opened read-only can still open existing subkeys, just not create them.
    std::unique_ptr<RegistryKey> openSubkey(const QString& path, RegistryAccess access,
                                            bool create) override {
        // Creating a subkey needs write access to this key, as on Windows.
        if (create && m_access != RegistryAccess::AllAccess)
            return nullptr;
        // Goes back through openKey with the opened root, so a ClassesRoot subkey is located anew
        // between the user's and the machine's classes.
        return m_registry.openKey(m_openedRoot, m_openedPath.join(u'\\') + u'\\' + path, access, create);
    }

    // Nothing to do, because each write has already gone through change and store.
    void flush() override {} // every write has been stored already

private:
    // hive() may reload the file, so a key deleted or changed elsewhere is seen here.
    const RegistryNode* currentNode() const { return m_registry.hive(m_location.root).find(m_location.path); }

    // Errors name the key as opened, e.g. "HKEY_CLASSES_ROOT\.med", not the root it resolved to.
    const RegistryValue& readValue(const QString& name, RegistryValue::Type type) const {
        const RegistryNode* node = currentNode();
        const RegistryValue* value = node ? node->value(name) : nullptr;
        const QString where = HiveRegistry::rootName(m_openedRoot) + u'\\' + m_openedPath.join(u'\\');
        if (!value)
            throw Failure(QStringLiteral("The registry value '%1' is missing under %2.").arg(name, where));
        if (value->type != type) {
            const QString expected =
                type == RegistryValue::Type::String ? QStringLiteral("a string") : QStringLiteral("a number");
            throw Failure(
                QStringLiteral("The registry value '%1' under %2 is not %3.").arg(name, where, expected));
        }
        return *value;
    }

    void writeValue(RegistryValue value) {
        // The name is copied before the value is moved into the change.
        const QString name = value.name;
        try {
            // Both the key's own access and the root's current write permission are checked on
            // every write.
            if (m_access != RegistryAccess::AllAccess || !m_registry.mayWrite(m_location.root))
                throw Failure(QStringLiteral("access denied"));
            m_registry.change(m_location.root, [&](RegistryHive& hive) {
                hive.findOrCreate(m_location.path).setValue(std::move(value));
            });
        } catch (const Failure& failure) {
            qWarning("Registry write of '%s' failed: %s", qUtf8Printable(name), failure.what());
            // Every failure reaches the caller with the same short message; the reason goes only
            // to the log.
            throw Failure(QStringLiteral("Failed to set data for '%1'").arg(name));
        }
    }

    HiveRegistry& m_registry;
    RegistryRoot m_openedRoot;
    QStringList m_openedPath;
    HiveRegistry::Location m_location;
    RegistryAccess m_access;
};

// Resolves the location first, then checks existence, then permission, then creates, so a failed
// step leaves the hive unchanged.
std::unique_ptr<RegistryKey> HiveRegistry::openKey(RegistryRoot root, const QString& path,
                                                   RegistryAccess access, bool create) {
    const QStringList parts = RegistryHive::splitPath(path);
    Location location = locate(root, parts);
    const bool exists = hive(location.root).find(location.path) != nullptr;
    // A missing key is returned as null without creating when create is false.
    if (!exists && !create)
        return nullptr;
    // Write permission is needed for AllAccess and for creating a missing key; reading an existing
    // key needs none.
    const bool writing = access == RegistryAccess::AllAccess || !exists;
    if (writing && !mayWrite(location.root))
        return nullptr;
    if (!exists) {
        try {
            // Creates every missing key on the path in one change.
            change(location.root, [&](RegistryHive& changed) { changed.findOrCreate(location.path); });
        } catch (const Failure& failure) {
            qWarning("Registry key '%s' could not be created: %s", qUtf8Printable(path), failure.what());
            return nullptr;
        }
    }
    // The key keeps the caller's root and path, not the resolved ones.
    return std::make_unique<HiveKey>(*this, root, parts, std::move(location), access);
}

QString HiveRegistry::rootName(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    // Reached only with a value outside the three roots; gives an empty name.
    return {};
}

// Plain roots pass through unchanged; only ClassesRoot is resolved.
HiveRegistry::Location HiveRegistry::locate(RegistryRoot root, const QStringList& path) {
    if (root != RegistryRoot::ClassesRoot)
        return {root, path};
    const QStringList classesPath = kClassesPath + path;
    // The key belongs to the user's classes when it, or its nearest existing parent, is there and
    // not deeper in the machine's: reads see the user's keys first, and subkeys created below a
    // key of the user's stay with it. Anything else is read from, or created in, the machine's.
    const qsizetype userDepth = existingDepth(hive(RegistryRoot::CurrentUser), classesPath);
    const qsizetype machineDepth = existingDepth(hive(RegistryRoot::LocalMachine), classesPath);
    // The user's side wins only when it holds at least one key below Software\Classes and reaches
    // as deep as the machine's. For ".med", user depth 3 and machine depth 3 pick the user; user
    // depth 2 and machine depth 0 pick the machine, so new classes keys go there.
    if (userDepth > kClassesPath.size() && userDepth >= machineDepth)
        return {RegistryRoot::CurrentUser, classesPath};
    return {RegistryRoot::LocalMachine, classesPath};
}

template <typename Change> void HiveRegistry::change(RegistryRoot root, Change&& apply) {
    // A copy is edited and stored, so the hive held by the subclass is untouched until store
    // accepts the change.
    RegistryHive changed = hive(root);
    apply(changed);
    store(root, changed);
}
