#pragma once
// Advert objects in field tables: components hold them in private fields, which `dump` shows as
// the advert's state. They are made at run time, so a scene file can never set one.
#include <memory>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace kits::ads {
template <class P> concept DescribedAdvert = requires(const P& p) { p->describe(); };
}

namespace engine {

template <class P> struct FieldCodec<P, std::enable_if_t<kits::ads::DescribedAdvert<P>>> {
    static const char* label() { return "advert"; }
    static bool read(P&, const json&, LoadContext&, std::string& err) {
        err = "an advert is made at run time; a scene file cannot set it";
        return false;
    }
    static json write(const P& p) { return p ? p->describe() : json(nullptr); }
};

} // namespace engine
