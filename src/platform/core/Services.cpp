/*
 * Keeps services as untyped pointers, each with the function that can delete it, and releases them
 * last in, first out.
 */
#include "platform/core/Services.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/TypeName.hpp"

#include <vector>

namespace {

struct KeptService {
    void* service;
    void (*release)(void*);
};

std::vector<KeptService> kept;

}  // namespace

void Services::Keep(void* service, void (*release)(void*)) {
    kept.push_back({service, release});
}

void Services::ReleaseAll() {
    while (!kept.empty()) {
        const KeptService last = kept.back();
        // Off the list before its release runs, so a service provided during that call is released
        // by this loop too.
        kept.pop_back();
        last.release(last.service);
    }
}

void Services::ThrowMissing(const std::type_info& type) {
    Fail("No {} has been provided", TypeName(type));
}
