/*
 * Produces the bytes of a generated .med outline from a size and a seed alone. One Random stream
 * drives both parts: for each node, appendLine draws the line's word count and words, then
 * nextDepth draws the next line's depth. Because the two share that stream, changing the order or
 * number of draws in either one changes every byte after it for a given seed. Depth rises by at
 * most one per line, so each line can nest under the one before it.
 */
#include "outline_generator.h"

#include <QFile>
#include <iterator>

namespace {

// splitmix64: tiny, fast and the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // bound must be positive, since it divides.
    int below(int bound) { return int(next() % std::uint64_t(bound)); }

private:
    std::uint64_t m_state;
};

// English, most of a note's words.
constexpr const char* CommonWords[] = {
    "the",     "and",     "to",    "of",       "a",     "in",      "for",     "is",     "on",     "that",
    "by",      "this",    "with",  "you",      "it",    "not",     "or",      "be",     "are",    "from",
    "at",      "as",      "all",   "have",     "new",   "more",    "an",      "was",    "we",     "will",
    "home",    "can",     "us",    "about",    "if",    "page",    "my",      "has",    "free",   "but",
    "our",     "one",     "other", "do",       "no",    "time",    "they",    "site",   "he",     "up",
    "may",     "what",    "which", "their",    "news",  "out",     "use",     "any",    "there",  "see",
    "only",    "so",      "his",   "when",     "here",  "who",     "web",     "also",   "now",    "help",
    "get",     "pm",      "view",  "online",   "first", "am",      "been",    "would",  "how",    "were",
    "me",      "some",    "these", "click",    "its",   "like",    "service", "than",   "find",   "price",
    "date",    "back",    "top",   "people",   "had",   "list",    "name",    "just",   "over",   "state",
    "year",    "day",     "into",  "email",    "two",   "health",  "world",   "next",   "used",   "go",
    "work",    "last",    "most",  "products", "music", "buy",     "data",    "make",   "them",   "should",
    "product", "system",  "post",  "her",      "city",  "add",     "policy",  "number", "such",   "please",
    "garden",  "kitchen", "seeds", "call",     "plan",  "meeting", "review",  "draft",  "budget", "idea",
    "notes",   "task",    "later",
};
// Lithuanian, Cyrillic, Greek and CJK words, now and then.
constexpr const char* OtherWords[] = {
    "ąžuolas", "ežeras",  "šviesa", "žmogus",  "darbas", "laikas", "sąrašas", "užduotis", "rytoj", "šiandien",
    "pirkti",  "namai",   "vaikai", "mokykla", "sodas",  "ūkis",   "gėlės",   "knyga",    "idėja", "planas",
    "дом",     "работа",  "список", "задача",  "время",  "книга",  "план",    "идея",     "сад",   "завтра",
    "σπίτι",   "δουλειά", "λίστα",  "ιδέα",    "χρόνος", "βιβλίο", "σχέδιο",  "αύριο",    "仕事",  "計画",
    "本",      "明日",    "家",     "笔记",    "任务",   "想法",
};
constexpr int CommonCount = int(std::size(CommonWords));
constexpr int OtherCount = int(std::size(OtherWords));
constexpr int OtherShare = 12; // one word in twelve is not English
constexpr int MaxDepth = 7;    // eight levels: 0 to 7
constexpr int DeeperPercent = 36;
constexpr int StayPercent = 44;
constexpr int NewSectionRarity =
    1000; // of the climbs that reach the top, the share that starts a new section

// Node depths in pre-order: a walk that mostly stays or goes one deeper and sometimes climbs back
// a few levels, giving bushy subtrees at every level under a few top-level sections.
int nextDepth(Random& random, int depth) {
    if (depth == 0)
        return 1; // a section always has content
    // roll is 0 to 99: under 36 goes deeper unless already at MaxDepth, under 80 stays, and the
    // remaining 20 climb. At MaxDepth, a roll under 36 falls through to staying.
    const int roll = random.below(100);
    if (roll < DeeperPercent && depth < MaxDepth)
        return depth + 1;
    if (roll < DeeperPercent + StayPercent)
        return depth;
    // depth is at least 1 here, so the bound is 1 to 3. Example: at depth 2, climb is 1 or 2. A
    // climb of 1 gives depth 1. A climb of 2 reaches the top and returns 1, unless a 1-in-1000
    // draw returns 0 and starts a new section.
    const int climb = 1 + random.below(depth < 3 ? depth : 3);
    if (climb >= depth)
        return random.below(NewSectionRarity) ? 1 : 0;
    return depth - climb;
}

void appendLine(QByteArray& out, Random& random, int depth) {
    out.append(depth, '\t');
    // 3 to 12 words. Each word costs two draws, the first choosing the list: English 11 times in
    // 12.
    const int words = 3 + random.below(10);
    for (int word = 0; word < words; ++word) {
        // Spaces go only between words, so no line ends in a space before its CR LF.
        if (word)
            out.append(' ');
        out.append(random.below(OtherShare) ? CommonWords[random.below(CommonCount)]
                                            : OtherWords[random.below(OtherCount)]);
    }
    out.append("\r\n");
}

} // namespace

QByteArray generateMedBytes(std::int64_t nodes, std::uint64_t seed) {
    QByteArray out;
    // Only a capacity hint; the array grows past it if the lines run longer.
    out.reserve(qsizetype(nodes * 46));
    // The mark is written only when there is at least one node, so zero nodes give an empty array.
    if (nodes > 0)
        out.append("\xEF\xBB\xBF");
    Random random(seed);
    // The first line is at depth 0, a top-level section.
    int depth = 0;
    for (std::int64_t node = 0; node < nodes; ++node) {
        appendLine(out, random, depth);
        depth = nextDepth(random, depth);
    }
    return out;
}

bool writeGeneratedMed(std::int64_t nodes, const QString& path, std::uint64_t seed) {
    const QByteArray bytes = generateMedBytes(nodes, seed);
    QFile file(path);
    // False when the file cannot be opened, is written short or cannot be flushed; the file closes
    // when it goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}
