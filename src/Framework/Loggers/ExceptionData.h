#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>

namespace ZorvTools::Loggers {

/// Extra facts an exception carries to whoever logs it, by key. Exceptions gain it through WithData.
class ExceptionData {
public:
    virtual ~ExceptionData() = default;

    std::map<std::string, std::any>& Data() { return _data; }
    const std::map<std::string, std::any>& Data() const { return _data; }

private:
    std::map<std::string, std::any> _data;
};

/// An exception of type E that also carries a data table; thrown and caught as an E.
template <class E>
class WithData : public E, public ExceptionData {
public:
    explicit WithData(E error) : E(std::move(error)) {}
};

} // namespace ZorvTools::Loggers
