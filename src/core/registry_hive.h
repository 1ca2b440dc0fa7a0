#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One value of a key: a string (REG_SZ) or a 32-bit number (REG_DWORD). The default value has an
// empty name.
struct RegistryValue {
    enum class Type { String, Dword };
    QString name;
    Type type = Type::String;
    QString text;
    std::uint32_t number = 0;
};

// A key with its values and subkeys in the order they were added. Names are looked up without
// regard to case and keep the spelling they were created with.
struct RegistryNode {
    QString name;
    std::vector<RegistryValue> values;
    std::vector<RegistryNode> children;

    const RegistryNode* child(const QString& childName) const;
    RegistryNode* child(const QString& childName);
    RegistryNode& childOrCreate(const QString& childName);
    const RegistryValue* value(const QString& valueName) const;
    void setValue(RegistryValue newValue); // replaces a value of the same name
};

// One root's tree of keys, e.g. everything below HKEY_CURRENT_USER.
class RegistryHive {
public:
    explicit RegistryHive(QString rootName = {});

    const QString& rootName() const { return m_rootName; }
    const RegistryNode& root() const { return m_root; }
    RegistryNode& root() { return m_root; }

    // nullptr when a key of the path is missing; the empty path is the root itself.
    const RegistryNode* find(const QStringList& path) const;
    RegistryNode* find(const QStringList& path);
    // Creates the missing keys of the path.
    RegistryNode& findOrCreate(const QStringList& path);

    // "Software\\Classes\\" -> {"Software", "Classes"}: empty parts (leading, doubled or trailing
    // backslashes) are dropped.
    static QStringList splitPath(const QString& path);

private:
    QString m_rootName;
    RegistryNode m_root;
};
