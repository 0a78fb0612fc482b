/*
 * Turns SVG text into a flat list of shapes in document coordinates. svgtiny_parse cuts the text
 * at its first zero byte and lets a SAX parser drive a builder, which keeps a stack with a context
 * for each open element: a start tag derives its context from the top one, adds at most one shape
 * and pushes the context, and the end tag pops it. A fault in the drawing stops the building but
 * not the parser. Broken XML and texts that expand too far end in an exception instead, which
 * leaves an empty diagram.
 */
#include "kit/svg/Reader.h"

#include "kit/svg/Attributes.h"
#include "kit/svg/ContentError.h"
#include "kit/svg/Shapes.h"
#include "kit/svg/Style.h"
#include "kit/svg/Viewport.h"

#include <Poco/Exception.h>
#include <Poco/SAX/Attributes.h>
#include <Poco/SAX/DeclHandler.h>
#include <Poco/SAX/DefaultHandler.h>
#include <Poco/SAX/Locator.h>
#include <Poco/SAX/SAXException.h>
#include <Poco/SAX/SAXParser.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

namespace svg {

namespace {

constexpr std::string_view svgNamespace = "http://www.w3.org/2000/svg";
constexpr std::size_t deepestNesting = 1000;

/// The parser's time grows with the square of an attribute's length: 10 MiB take a quarter minute.
constexpr std::size_t longestText = std::size_t{4} << 20;
// 32 MiB, summed over all elements of the document.
constexpr std::size_t mostBytesHandedOver = 8 * longestText;

/// Editors declare a handful of attributes at most; the parser compares each with all the others.
constexpr std::size_t mostAttributeListBytes = std::size_t{16} << 10;

/// Some 20,000 straight steps: far more than a seam can show.
constexpr std::size_t mostPathValues = 60'000;

int toWholeNumber(double value) {
    constexpr double largest = 1e9;
    // Clamped before rounding so that the result fits an int: -5 gives 0 and 5e9 gives 1000000000.
    // NaN never gets this far, since toCoordinate raises ContentError for it.
    return static_cast<int>(std::lround(std::clamp<double>(toCoordinate(value), 0, largest)));
}

/// The length of all the ATTLIST declarations. It is taken from the text because the parser tells
/// no handler of them.
std::size_t measureAttributeLists(std::string_view text) {
    constexpr std::string_view opening = "<!ATTLIST";
    std::size_t bytes = 0;
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
        // A > inside a quoted default value does not end the declaration, so the open quote is
        // remembered; the other kind of quote within it is plain text.
        char quote = 0;
        for (const char c : text.substr(at)) {
            if (quote == 0 && c == '>') {
                break;
            }
            if (c == quote) {
                quote = 0;
            } else if (quote == 0 && (c == '"' || c == '\'')) {
                quote = c;
            }
            // Giving up at the first byte beyond the limit also bounds the work on declarations
            // that are never closed.
            if (++bytes > mostAttributeListBytes) {
                throw Poco::XML::SAXException("too many attributes are declared");
            }
        }
    }
    return bytes;
}

/// What an element hands down to its children.
struct Context {
    enum Content { shapes, text, nothing };

    Content content = shapes;
    Matrix transform;
    Point viewport;
    Style style;
};

/// Works from the parser's stream of events, so no nesting can exhaust the stack. After a fault it
/// lets the rest go by: whether the text is well-formed still has to show.
class DiagramBuilder final : public Poco::XML::DefaultHandler {
public:
    DiagramBuilder(svgtiny_diagram& target, Point viewport, std::size_t attributeLists)
        : diagram(target), attributeListBytes(attributeLists) {
        // The lowest context belongs to no element. It gives the root something to inherit from,
        // and atRoot() relies on its being there alone until the root is pushed.
        contexts.emplace_back().viewport = viewport;
    }

    svgtiny_code result() const { return code; }

    void setDocumentLocator(const Poco::XML::Locator* parserLocator) override {
        locator = parserLocator;
    }

    void startElement(const std::string& uri, const std::string& name, const std::string& /*qname*/,
                      const Poco::XML::Attributes& written) override {
        // Charged even after a fault, because the parser goes on expanding the rest and the limit
        // has to hold for that as well.
        chargeFor(uri, written);
        if (code != svgtiny_OK) {
            return;
        }
        // An element without any namespace passes for SVG, so drawings that leave out the xmlns
        // declaration can be read.
        const bool foreign = !uri.empty() && uri != svgNamespace;
        if (atRoot() && (foreign || name != "svg")) {
            code = svgtiny_NOT_SVG;
            return;
        }
        Attributes attributes;
        for (int i = 0; i < written.getLength(); ++i) {
            // Attributes with a namespace prefix stay out; otherwise one such as xlink:title would
            // be stored under the same name as a plain title.
            if (written.getURI(i).empty()) {
                attributes.set(written.getLocalName(i), written.getValue(i));
            }
        }
        try {
            // When enter raises, nothing is pushed. That leaves the stack uneven with the tags
            // still to come, which is why the other handlers do nothing once the code is no longer
            // OK.
            contexts.push_back(enter(foreign ? "" : name, attributes));
        } catch (const ContentError& error) {
            code = svgtiny_SVG_ERROR;
            const int line = locator != nullptr ? locator->getLineNumber() : 0;
            // The field has 16 bits, so a line beyond 65535 is given as 0 rather than wrapped to a
            // wrong one.
            diagram.error_line = static_cast<std::uint16_t>(line <= UINT16_MAX ? line : 0);
            diagram.error_message = error.what();
        }
    }

    void endElement(const std::string& /*uri*/, const std::string& /*name*/,
                    const std::string& /*qname*/) override {
        if (code == svgtiny_OK) {
            contexts.pop_back();
        }
    }

    void characters(const char* characters, int start, int length) override {
        // While the top context is text, the last shape is the one its text element added: nothing
        // inside a text element adds another. The parser may deliver one run of text in several
        // calls, hence the appending.
        if (code == svgtiny_OK && contexts.back().content == Context::text) {
            diagram.shapes.back().text->append(characters + start, length);
        }
    }

private:
    bool atRoot() const { return contexts.size() == 1; }

    /// A namespace or a list of attributes is written once but gone through with every element.
    void chargeFor(const std::string& uri, const Poco::XML::Attributes& written) {
        bytesHandedOver += uri.size() + attributeListBytes;
        for (int i = 0; i < written.getLength(); ++i) {
            bytesHandedOver += written.getURI(i).size() + written.getLocalName(i).size() +
                               written.getValue(i).size();
        }
        if (bytesHandedOver > mostBytesHandedOver) {
            throw Poco::XML::SAXException("the document expands too far");
        }
    }

    Context enter(std::string_view element, const Attributes& attributes) {
        // The lowest context counts too, so 1000 nested elements pass and the next one raises.
        if (contexts.size() > deepestNesting) {
            throw ContentError("elements nested too deeply");
        }
        Context context = contexts.back();
        // Spans share the shape of their text element: the context goes on unchanged, without
        // their own position, transform or style, and their characters join the same string.
        if (context.content == Context::text && (element == "tspan" || element == "textPath")) {
            return context;
        }
        // Foreign elements arrive with an empty name. Content that is nothing is inherited, so the
        // whole subtree below such an element stays out, whatever its children say.
        if (context.content != Context::shapes || element.empty() ||
            attributes.property("display") == "none") {
            context.content = Context::nothing;
            return context;
        }

        // The parent's matrix stands on the left, so the element's own transform acts first.
        context.transform =
            context.transform * parseTransform(attributes.find("transform").value_or(""));
        // The viewport is still the parent's here; enterViewport replaces it only afterwards, for
        // the children.
        context.style.apply(attributes, context.viewport);
        if (element == "svg") {
            enterViewport(attributes, context);
        } else if (element == "text") {
            addText(attributes, context);
            context.content = Context::text;
        } else if (element != "g" && element != "a" && element != "switch") {
            // Whatever else has children, defs and clipPath among them, does not show them.
            addOutline(element, attributes, context);
            context.content = Context::nothing;
        }
        return context;
    }

    void enterViewport(const Attributes& attributes, Context& context) {
        const Viewport viewport = readViewport(attributes, context.viewport);
        if (atRoot()) {
            diagram.width = toWholeNumber(viewport.size.x);
            diagram.height = toWholeNumber(viewport.size.y);
        }
        // The root's x and y are ignored. For an inner svg they are measured in the outer
        // viewport, so this has to come before context.viewport changes.
        const Point corner = atRoot() ? Point{} : attributes.point("x", "y", context.viewport);
        context.transform = context.transform * Matrix::translation(corner) * viewport.fromInner;
        context.viewport = viewport.innerSize;
    }

    void addText(const Attributes& attributes, const Context& context) {
        const Point position = context.transform * attributes.point("x", "y", context.viewport);
        svgtiny_shape shape = styledShape(context);
        // An empty string rather than none: characters() appends to it without asking whether it
        // is there.
        shape.text.emplace();
        shape.text_x = toCoordinate(position.x);
        shape.text_y = toCoordinate(position.y);
        diagram.shapes.push_back(std::move(shape));
    }

    void addOutline(std::string_view element, const Attributes& attributes,
                    const Context& context) {
        if (const std::optional<Outline> outline =
                outlineOf(element, attributes, context.viewport)) {
            svgtiny_shape shape = styledShape(context);
            shape.path = outline->encode(context.transform);
            pathValues += shape.path->size();
            if (pathValues > mostPathValues) {
                throw ContentError("too many points");
            }
            diagram.shapes.push_back(std::move(shape));
        }
    }

    static svgtiny_shape styledShape(const Context& context) {
        // The outline is already transformed when it is stored, so the width has to be scaled to
        // match: 2 under scale(3) becomes 6.
        const double strokeWidth = context.style.strokeWidth * context.transform.meanScale();
        svgtiny_shape shape;
        // Every ampersand in the text counts, even one that belongs to no declared entity, so the
        // number can only be too high.
        shape.fill = context.style.fill;
        shape.stroke = context.style.stroke;
        // A thin stroke must not vanish in rounding: 0.3 would give 0 and is raised to 1, while a
        // width of 0 stays 0.
        shape.stroke_width = std::max(toWholeNumber(strokeWidth), strokeWidth > 0 ? 1 : 0);
        return shape;
    }

    svgtiny_diagram& diagram;
    std::size_t attributeListBytes;
    const Poco::XML::Locator* locator = nullptr;
    std::vector<Context> contexts;
    svgtiny_code code = svgtiny_OK;
    std::size_t bytesHandedOver = 0;
    std::size_t pathValues = 0;
};

/// Editors declare entities for namespaces and styles. One that refers to another, or that could
/// blow the text up beyond its limit, is the stuff of a bomb and ends the parse.
class EntityGuard final : public Poco::XML::DeclHandler {
public:
    explicit EntityGuard(std::string_view text)
        : references(std::count(text.begin(), text.end(), '&')) {}

    void internalEntityDecl(const std::string& /*name*/, const std::string& value) override {
        // The product bounds what one entity can add: 1000 bytes with 4194 ampersands pass, with
        // 4195 they exceed the 4,194,304 allowed. It is a valid bound only because values that
        // hold references themselves are refused.
        if (value.find('&') != std::string::npos || value.size() * references > longestText) {
            throw Poco::XML::SAXException("an entity could expand too far");
        }
    }

    void attributeDecl(const std::string& /*element*/, const std::string& /*name*/,
                       const std::string* /*kind*/, const std::string* /*value*/) override {}
    void elementDecl(const std::string& /*name*/, const std::string& /*model*/) override {}
    void externalEntityDecl(const std::string& /*name*/, const std::string* /*publicId*/,
                            const std::string& /*systemId*/) override {}

private:
    std::size_t references;
};

svgtiny_code parse(svgtiny_diagram& diagram, std::string_view text, Point viewport) {
    // Comes before everything that goes through the text, so an oversized one costs no time.
    if (text.size() > longestText) {
        diagram.error_message = "the file is larger than 4 MiB";
        return svgtiny_SVG_ERROR;
    }
    using Poco::XML::XMLReader;
    // The parser keeps pointers to the builder and the guard; declared ahead of it, they outlive
    // it.
    DiagramBuilder builder(diagram, viewport, measureAttributeLists(text));
    EntityGuard guard(text);
    Poco::XML::SAXParser parser;
    // The handlers depend on this for the namespace and local name of elements and attributes.
    parser.setFeature(XMLReader::FEATURE_NAMESPACES, true);
    parser.setFeature(XMLReader::FEATURE_EXTERNAL_GENERAL_ENTITIES, false);
    parser.setFeature(XMLReader::FEATURE_EXTERNAL_PARAMETER_ENTITIES, false);
    parser.setProperty(XMLReader::PROPERTY_DECLARATION_HANDLER,
                       static_cast<Poco::XML::DeclHandler*>(&guard));
    parser.setContentHandler(&builder);
    // Raises for text that is not well-formed, even when the builder has already noted a fault, so
    // that error takes precedence over the builder's result.
    parser.parseMemoryNP(text.data(), text.size());
    return builder.result();
}

} // namespace

} // namespace svg

std::unique_ptr<svgtiny_diagram> svgtiny_create() {
    return std::make_unique<svgtiny_diagram>();
}

svgtiny_code svgtiny_parse(svgtiny_diagram* diagram, const char* text, std::size_t size,
                           const char* /*url*/, int viewportWidth, int viewportHeight) {
    try {
        return svg::parse(
            *diagram, {text, strnlen(text, size)},
            {static_cast<double>(viewportWidth), static_cast<double>(viewportHeight)});
    } catch (const std::bad_alloc&) {
        return svgtiny_OUT_OF_MEMORY;
    } catch (const Poco::Exception&) {
        *diagram = {};
        return svgtiny_LIBXML_ERROR;
    }
}

// Takes over ownership, so the caller has to move its pointer in; an empty one is fine.
void svgtiny_free(std::unique_ptr<svgtiny_diagram> diagram) {
    diagram.reset();
}
