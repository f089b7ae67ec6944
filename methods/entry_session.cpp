// Keeping the points of an entry apart from the points a function had before it.
#include "methods/entry_session.h"

#include "methods/data_points.h"

namespace {

// Keeps the points of one entry apart from the set its function had before, across calls.
// begin_point_entry stores that earlier set, and settle_entry_points later writes either it or the
// entered points back into entry_points. The one session stays begun after a settlement, so
// several can follow the same entry, until a new begin or forget_point_entry.
struct EntrySession {
    bool begun = false;
    bool entered_kept = false;
    std::int16_t function = 0;
    EntryPoints own{};     // the points that go with the function's text
    EntryPoints entered{}; // the points of the entry
};

EntrySession session;

bool same_points(const EntryPoints& a, const EntryPoints& b) {
    const int last = saved_last(a);
    if (last != saved_last(b)) return false;
    for (int i = 0; i <= last; ++i)
        if (a.x[i] != b.x[i] || a.y[i] != b.y[i]) return false;
    return true;
}

} // namespace

void begin_point_entry(std::int16_t k) {
    session.begun = true;
    session.entered_kept = false;
    session.function = k == 0 ? 0 : 1;
    session.own = entry_points[session.function];
}

void forget_point_entry() {
    session = {};
}

bool settle_entry_points(ResultTaken taken, std::int16_t current) {
    const std::int16_t k = current == 0 ? 0 : 1;
    const std::int16_t other = std::int16_t(1 - k);
    // An entry begun for the other function counts as none here, since own and entered then belong
    // to that function's set.
    if (!session.begun || session.function != k) {
        if (taken == ResultTaken::other) copy_saved_points(k, other);
        return taken == ResultTaken::other;
    }
    // Taken once only: the assignment to entry_points[k] below may put own back there, and a
    // second call would mistake it for the entry.
    if (!session.entered_kept) session.entered = entry_points[k];
    session.entered_kept = true;
    // A later call with none then restores these accepted points, not the set from before the
    // entry.
    if (taken == ResultTaken::current) session.own = session.entered;
    if (taken == ResultTaken::other) entry_points[other] = session.entered;
    const EntryPoints& kept = taken == ResultTaken::current ? session.entered : session.own;
    const bool changed = !same_points(entry_points[k], kept);
    entry_points[k] = kept;
    return changed || taken == ResultTaken::other;
}
