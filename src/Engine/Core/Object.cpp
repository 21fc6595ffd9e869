/*
 * Gives each Object a slot in one process-wide table, so that a weak handle can tell whether its
 * object still exists without touching the object's memory. Construction claims a slot and copies
 * its generation into the handle; destruction retires that generation and queues the slot for
 * reuse. A handle is alive only while both numbers match.
 */
#include "Engine/Core/Object.h"

#include <cxxabi.h>
#include <memory>
#include <vector>

namespace {

struct Slot {
    uint32_t generation = 1;
    bool alive = false;
};

// The table only grows; a freed slot bumps its generation, so old handles never match a new object.
struct SlotTable {
    // Slot 0 is a placeholder that no object gets, so a default handle matches nothing.
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> free;
    uint64_t nextInstanceId = 1;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

} // namespace

bool ObjectHandle::IsAlive() const {
    const auto& slots = Table().slots;
    return slot != 0 && slot < slots.size() && slots[slot].generation == generation && slots[slot].alive;
}

Object::Object() {
    auto& table = Table();
    uint32_t slot;
    if (table.free.empty()) {
        slot = uint32_t(table.slots.size());
        table.slots.emplace_back();
    } else {
        slot = table.free.back();
        table.free.pop_back();
    }
    table.slots[slot].alive = true;
    _handle = {slot, table.slots[slot].generation};
    _instanceId = table.nextInstanceId++;
}

Object::~Object() {
    auto& table = Table();
    auto& slot = table.slots[_handle.slot];
    slot.alive = false;
    // A handle {5, 1} stops matching here; the next object in slot 5 gets {5, 2}.
    ++slot.generation;
    table.free.push_back(_handle.slot);
}

std::string TypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("The object of type " + TypeName(type) + " has been destroyed but is still being used");
}
