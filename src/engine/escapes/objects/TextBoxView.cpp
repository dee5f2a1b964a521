/*
 * Forwards the optional package to Document; the header's initialisers create the pieces.
 */
#include "escapes/objects/TextBoxView.h"

namespace qg {

TextBoxView::TextBoxView(IPackagePtr packageBacking) : Document("TextBoxView", std::move(packageBacking)) {}

}  // namespace qg
