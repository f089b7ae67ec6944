// Accelerator tables and the lookup of a key in one.
#include "platform/accelerators.h"

#include <unordered_map>

namespace {

// Tables are registered under an id, and a key is answered with the command of the first matching
// entry. A handle is the id plus one, so that id 0 differs from the empty handle; the lookup
// subtracts it again.
std::unordered_map<int, std::span<const accelerator>>& tables() {
    static std::unordered_map<int, std::span<const accelerator>> registered;
    return registered;
}

} // namespace

void register_accelerators(int id, std::span<const accelerator> table) {
    // The span is only a view, so the entries must outlive every lookup. Registering an id again
    // replaces its table.
    tables()[id] = table;
}

accelerator_handle load_accelerators(int id) {
    return tables().count(id) ? accelerator_handle{std::uint32_t(id) + 1} : accelerator_handle{};
}

int find_accelerator(accelerator_handle table, accelerator_kind kind, int key) {
    if (!table || !key) return 0;
    auto it = tables().find(int(table.id) - 1);
    if (it == tables().end()) return 0;
    for (const accelerator& a : it->second) {
        if (a.kind == kind && a.key == key) return a.command;
    }
    return 0;
}
