#pragma once

#include "Data/Orders/CustomersOrder.h"
#include "Engine/Scene/Component.h"

#include <vector>

class SingleViewRoom;
class Table;

/// Keeps exactly one level table alive and binds the room to it. Its tables' local poses are overwritten; place
/// the manager through a parent.
class TablesManager : public Component {
public:
    static void Describe(Fields<TablesManager>& fields);

    SingleViewRoom* Room() const { return _room.Get(); }
    /// The loaded table, or nullptr.
    Table* GetTable() const { return _table.Get(); }
    /// The kind of the loaded table, -1 before the first.
    int LoadedTableIdx() const { return _loadedTableIdx; }
    bool IsBaseTableLoaded() const { return _loadedTableIdx == 0; }

    /// Loads the table of the kind, unless it is loaded already: a kept table shows the room's geometry again, and
    /// a table that brings its own boxes is always made anew, since the last part may have used them up. A fake
    /// table is scenery and binds nothing. True when a new table was made.
    bool InitTable(CustomersOrder::TargetSetting setting, bool fakeTable);

private:
    void BindRoom(Table& table);

    Ref<SingleViewRoom> _room;
    std::vector<Ref<Table>> _tables; ///< templates, by the kind's value
    int _loadedTableIdx = -1;
    Ref<Table> _table;
};
