/*
 * Turns pointer callbacks into text that a test can compare as one ordered list. Each handler only
 * adds an entry and leaves the event data unchanged, so recorders sharing a journal show the order
 * of events across several nodes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"

// Writes every pointer event it receives, prefixed with its name, into a shared journal, and
// keeps the position the last drag event reported.
class PointerRecorder : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // Only a reference to the journal is kept, so it must outlive the component.
    PointerRecorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

    void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(engine::PointerEventData& data) override {
        Note("Drag");
        // Overwritten on each drag, so only the latest position is left.
        lastDragPosition = data.position;
    }
    void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }

    // Set by OnDrag alone, so read it only after a "Drag" entry has appeared.
    engine::Vector2 lastDragPosition;

private:
    // A recorder named "box" writes "box.Down" for a press. The entry is added during the
    // callback, so journal order is call order.
    void Note(const char* what) { _journal.push_back(_name + "." + what); }

    std::vector<std::string>& _journal;
    std::string _name;
};
