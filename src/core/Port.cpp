/*
 * Keeps the list of declared ports, names the empty ones for diagnosis, and unplugs
 * implementations in reverse order.
 */
#include "core/Port.h"

#include <cstdlib>
#include <cxxabi.h>

namespace {

struct Declaration {
    const std::type_info* port;
    bool (*isPlugged)();
};

// A local static, since ports declare themselves during static initialisation, perhaps before a
// global here would exist.
std::vector<Declaration>& declarations() {
    static std::vector<Declaration> all;
    return all;
}

QString nameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromLatin1(name ? name.get() : type.name());
}

} // namespace

bool Ports::detail::declare(const std::type_info& port, bool (*isPlugged)()) {
    declarations().push_back({&port, isPlugged});
    return true;
}

void Ports::detail::reportNotAvailable() {
    UnavailableNotice::get().show();
}

QStringList Ports::unplugged() {
    QStringList names;
    for (const Declaration& declaration : declarations()) {
        if (!declaration.isPlugged())
            names.append(nameOf(*declaration.port));
    }
    names.sort();
    return names;
}

// Newest first: each deleter puts back the implementation that its own had replaced.
Plugs::~Plugs() {
    while (!m_plugs.empty())
        m_plugs.pop_back();
}
