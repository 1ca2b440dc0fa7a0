#pragma once

#include <cstdint>

// Edits made since the outline was last loaded or saved, by kind. Every editing command raises
// exactly one field by one and then refreshes the title, which recomputes Total; readers of Total
// (closing, New, the unsaved-work timer) use the value of that last refresh.
struct ChangeCounters {
    std::int32_t Inserted = 0;
    std::int32_t Renamed = 0;
    std::int32_t Deleted = 0;
    std::int32_t Moved = 0;
    std::int32_t Total = 0;          // stored: recomputed only by recomputeTotal()
    std::int32_t UnsavedMinutes = 0; // timer ticks that found unsaved changes

    void recomputeTotal() { Total = Inserted + Renamed + Deleted + Moved; }
    // The four edit counters back to zero; Total and UnsavedMinutes are the caller's next steps.
    void clearEdits() { Inserted = Renamed = Deleted = Moved = 0; }
};
