#pragma once

#include <map>
#include <memory>
#include <string>

/// One record of a dictionary of the meta-game data, held without creating it before the first write. A reference
/// keeps the record it found, also when another reference removes it from the dictionary.
template <class T>
class DataRef {
public:
    using Collection = std::map<std::string, std::shared_ptr<T>>;

    /// The collection must outlive the reference.
    DataRef(Collection& collection, std::string id) : _collection(&collection), _id(std::move(id)) { Find(); }

    bool IsNull() const { return !_data; }
    /// The record, looked up again while none is held; nullptr when there is still none.
    T* Read() {
        if (!_data)
            Find();
        return _data.get();
    }
    /// The record, created with initial values when there is none.
    T& Write() {
        if (!_data)
            Find();
        if (!_data) {
            _data = std::make_shared<T>();
            (*_collection)[_id] = _data;
        }
        return *_data;
    }
    /// Lets go of the record and removes it from the dictionary.
    void Clear() {
        _data.reset();
        _collection->erase(_id);
    }
    const std::string& Id() const { return _id; }

private:
    void Find() {
        auto found = _collection->find(_id);
        if (found != _collection->end())
            _data = found->second;
    }

    Collection* _collection;
    std::shared_ptr<T> _data;
    std::string _id;
};
