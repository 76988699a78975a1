/*
 * Cuts an SVG text whose skin is marked with kSkinMark into a stack of SVG texts, one for each
 * layer. Every layer parses the whole text again and removes what belongs to the others, so the
 * styles, defs and groups around the skin stay in each of them.
 */
#include "content/build/pictures/SkinLayers.h"

#include "content/build/pictures/Expansion.h"

#include <sstream>

namespace Content {
namespace {

bool HoldsSkin(pugi::xml_node node) {
    return node.find_node([](pugi::xml_node below) { return below.attribute(kSkinMark); });
}

// Layers count from 0 behind the first piece of skin; piece n is layer 2n + 1 and what follows it layer 2n + 2.
void KeepLayer(pugi::xml_node parent, int layer, int& piecesBefore) {
    for (pugi::xml_node child = parent.first_child(); child;) {
        // Taken now, since child may be removed below.
        const pugi::xml_node next = child.next_sibling();
        const std::string_view name = child.name();
        if (child.type() != pugi::node_element || name == "style" || name == "defs") {
        } else if (child.attribute(kSkinMark)) {
            child.remove_attribute(kSkinMark);
            // The count goes up whether the piece is kept or not: the second piece finds
            // piecesBefore at 1 and belongs to layer 3.
            if (2 * piecesBefore++ + 1 != layer)
                parent.remove_child(child);
        } else if (HoldsSkin(child)) {
            KeepLayer(child, layer, piecesBefore);
        } else if (2 * piecesBefore != layer) {
            parent.remove_child(child);
        }
        child = next;
    }
}

std::string Layer(const std::string& markedSvg, int layer, int& pieceCount) {
    pugi::xml_document document;
    document.load_string(markedSvg.c_str());
    pieceCount = 0;
    KeepLayer(document.document_element(), layer, pieceCount);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

} // namespace

Drawing InSkin(const std::string& markedSvg, const HsvShift& shift, const Box& frame, const Place& place) {
    Drawing drawing{{}, frame, place};
    int pieceCount = 0;
    // The first pass sets pieceCount, so the bound grows from 0: two pieces of skin make layers 0
    // to 4, and a picture without skin only layer 0.
    for (int layer = 0; layer <= 2 * pieceCount; ++layer) {
        drawing.layers.push_back(Layer(markedSvg, layer, pieceCount));
        if (layer % 2 == 1)
            drawing.shifts[drawing.layers.size() - 1] = shift;
    }
    return drawing;
}

} // namespace Content
