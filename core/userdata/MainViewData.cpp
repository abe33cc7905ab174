/*
 * Routes the record's defaults, collection and application through one shared binding; an
 * operation whose function is empty does nothing.
 */
#include "core/userdata/MainViewData.h"

namespace seekpix {
namespace {

MainViewData::StateBinding& Binding() {
    // Built on first use, so Bind may run during static initialization.
    static MainViewData::StateBinding binding;
    return binding;
}

}  // namespace

void MainViewData::Bind(StateBinding binding) { Binding() = std::move(binding); }

void MainViewData::SetDefaults() {
    if (Binding().InitDefaults) Binding().InitDefaults();
}

void MainViewData::Collect() {
    if (Binding().ToData) Instance() = Binding().ToData();
}

void MainViewData::Apply() {
    if (Binding().FromData) Binding().FromData(Instance());
}

}  // namespace seekpix
