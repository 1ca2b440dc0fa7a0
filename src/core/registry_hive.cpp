/*
 * Keeps a registry tree in memory as nested nodes, each holding its values and subkeys in vectors
 * in the order they were added. Every lookup is a linear scan that compares names without regard
 * to case. Hive paths are walked one key at a time from an unnamed root node. The create variants
 * append missing keys on the way, and setValue overwrites in place, so a value's position and its
 * first spelling persist.
 */
#include "core/registry_hive.h"

#include <algorithm>

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

const RegistryNode* RegistryNode::child(const QString& childName) const {
    auto found = std::find_if(children.begin(), children.end(),
                              [&](const RegistryNode& node) { return sameName(node.name, childName); });
    return found == children.end() ? nullptr : &*found;
}

RegistryNode* RegistryNode::child(const QString& childName) {
    // The non-const overload reuses the const search; the pointer it hands back points into this
    // object's own children, which here is not const.
    return const_cast<RegistryNode*>(std::as_const(*this).child(childName));
}

RegistryNode& RegistryNode::childOrCreate(const QString& childName) {
    if (RegistryNode* existing = child(childName))
        return *existing;
    // push_back can reallocate the vector, so any pointer or reference to a sibling taken before
    // this call no longer points into it.
    children.push_back(RegistryNode{childName, {}, {}});
    return children.back();
}

const RegistryValue* RegistryNode::value(const QString& valueName) const {
    auto found = std::find_if(values.begin(), values.end(),
                              [&](const RegistryValue& v) { return sameName(v.name, valueName); });
    return found == values.end() ? nullptr : &*found;
}

void RegistryNode::setValue(RegistryValue newValue) {
    auto found = std::find_if(values.begin(), values.end(),
                              [&](const RegistryValue& v) { return sameName(v.name, newValue.name); });
    // A name differing only in case, such as "window-top" against "Window-Top", takes the replace
    // branch, not this one.
    if (found == values.end()) {
        values.push_back(std::move(newValue));
    } else {
        // The value keeps its place and its first spelling, as the registry does.
        newValue.name = found->name;
        *found = std::move(newValue);
    }
}

RegistryHive::RegistryHive(QString rootName) : m_rootName(std::move(rootName)) {}

// Each part descends one level, and the first missing key ends the walk: with {"Software", "X"}
// and no X under Software, the second lookup yields nullptr.
const RegistryNode* RegistryHive::find(const QStringList& path) const {
    const RegistryNode* node = &m_root;
    for (const QString& part : path) {
        node = node->child(part);
        if (!node)
            return nullptr;
    }
    return node;
}

RegistryNode* RegistryHive::find(const QStringList& path) {
    return const_cast<RegistryNode*>(std::as_const(*this).find(path));
}

RegistryNode& RegistryHive::findOrCreate(const QStringList& path) {
    RegistryNode* node = &m_root;
    for (const QString& part : path)
        node = &node->childOrCreate(part);
    return *node;
}

QStringList RegistryHive::splitPath(const QString& path) {
    // An empty string or one of only backslashes gives an empty list, which find and findOrCreate
    // treat as the root itself.
    return path.split(u'\\', Qt::SkipEmptyParts);
}
