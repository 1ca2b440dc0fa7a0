/*
 * Builds four oversized .med inputs in memory for the bench, each starting with the mark and using
 * CR LF line ends, with leading TABs giving a node's depth. Each builder pairs its bytes with a
 * label, a file name and the node count they should read as. strangeInputs calls the four builders
 * in a fixed order; they share only the mark and longText.
 */
#include "strange_inputs.h"

namespace {

const QByteArray Mark = "\xEF\xBB\xBF";

// `bytes` long text of words in several scripts; with `blanks` false one unbroken run.
QByteArray longText(qsizetype bytes, bool blanks) {
    const QByteArray word =
        blanks ? QByteArray("lorem \xC4\x85\xC5\xBEuolas \xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 "
                            "\xE6\xBC\xA2\xE5\xAD\x97 ")
               : QByteArray("lorem\xC4\x85\xC5\xBEuolas\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1"
                            "\xE6\xBC\xA2\xE5\xAD\x97");
    QByteArray text;
    text.reserve(bytes + word.size());
    // Only whole words are appended while the next still fits, so the result never exceeds `bytes`
    // and never splits a multi-byte character; a limit below one word gives an empty text.
    while (text.size() + word.size() <= bytes)
        text += word;
    return text;
}

StrangeInput hugeNode() {
    // Reads as 4 nodes: "before", the long text and "after" one TAB deeper under it, then "last".
    QByteArray bytes = Mark + "before\r\n\t" + longText(1 << 20, true) + "\r\n\tafter\r\nlast\r\n";
    return {QStringLiteral("1 MB node"), QStringLiteral("huge_node.med"), bytes, 4};
}

StrangeInput hugeLine() {
    // With no blanks the 10 MB is a single line, hence 1 node.
    return {QStringLiteral("10 MB line"), QStringLiteral("huge_line.med"),
            Mark + longText(10 << 20, false) + "\r\n", 1};
}

StrangeInput deepChain() {
    QByteArray bytes = Mark;
    constexpr int Levels = 100;
    for (int depth = 0; depth < Levels; ++depth)
        bytes += QByteArray(depth, '\t') + "level " + QByteArray::number(depth) + "\r\n";
    for (int depth = Levels - 1; depth >= 0; --depth)
        bytes += QByteArray(depth, '\t') + "sibling at level " + QByteArray::number(depth) + "\r\n";
    return {QStringLiteral("100 levels"), QStringLiteral("deep_chain.med"), bytes, 2 * Levels};
}

StrangeInput manySiblings() {
    constexpr int Siblings = 1000000;
    QByteArray bytes = Mark;
    // Room for 16 bytes per row: "sibling " (8), up to 6 digits for 999999, and CR LF (2).
    bytes.reserve(Siblings * 16);
    for (int row = 0; row < Siblings; ++row)
        bytes += "sibling " + QByteArray::number(row) + "\r\n";
    return {QStringLiteral("1,000,000 siblings"), QStringLiteral("many_siblings.med"), bytes, Siblings};
}

} // namespace

QList<StrangeInput> strangeInputs() {
    return {hugeNode(), hugeLine(), deepChain(), manySiblings()};
}
