#pragma once
// Every model the generator makes, by group; main() writes them all.
#include <list>

#include "ModelSource.h"

namespace modelgen {

class Catalogue {
public:
    /// A new, empty model called `name`.
    ModelSource& add(const char* name) {
        models_.push_back({name, 0.0f, {}});
        return models_.back();
    }
    std::list<ModelSource>& models() { return models_; }

private:
    std::list<ModelSource> models_;
};

void vehicles(Catalogue& c);
void crane(Catalogue& c);
void trailers(Catalogue& c);
void machines(Catalogue& c);
void props(Catalogue& c);
void world(Catalogue& c);

} // namespace modelgen
