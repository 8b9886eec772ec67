#pragma once

#include "engine/core/Component.h"

namespace engine {

// The sizes a layout group should give its node: at least the minimum, the preferred size if
// there is room, and a share of the rest by its flexible weight. A negative size is not set;
// an ignored node is left where it is.
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

}  // namespace engine
