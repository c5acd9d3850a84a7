#pragma once
// Problems the render pass records against the feature it draws: features
// its range rule skipped or cut.
namespace orbisk {

struct FeatureEntry;
struct FeatureCall;

// `a1` and `a2` are the feature's angles before the range rule; `passed` is
// the rule's answer. Records nothing when the session records no problems.
void NoteRangeRule(const FeatureEntry& entry, const FeatureCall& call, float a1, float a2,
                   bool passed);

}  // namespace orbisk
