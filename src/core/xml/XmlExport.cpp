/*
 * Exports the element tree in three steps. Each top-level section writes its project text, which
 * XmlTreeTextWriter cuts into lines for XmlTreeBuilder. The built document is reshaped by
 * applySchemaShape. libxml2 then saves it through writeOutput to the caller's callback, while
 * SilentLibxml2 mutes libxml2's messages.
 */
#include "XmlExport.h"

#include "LeafTags.h"
#include "XmlEncodingDifferences.h"
#include "XmlTreeBuilder.h"
#include "model/MetaSection.h"
#include "model/MetaTextWriter.h"

#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <exception>
#include <new>

namespace tarnwick {

namespace {

// Feeds the project text line by line to the tree builder.
class XmlTreeTextWriter : public MetaTextWriter {
public:
    explicit XmlTreeTextWriter(XmlTreeBuilder &builder)
        : m_builder(builder)
    {
    }

protected:
    // A chunk may end mid-line: only text up to each complete "\r\n" goes to readLine, and the
    // tail waits in m_pending for the next chunk, e.g. pending "A\r\nB" hands on "A" and keeps
    // "B".
    void flushChunk(std::string_view chunk) override
    {
        m_pending.append(chunk);
        std::string_view rest = m_pending;
        for (auto end = rest.find("\r\n"); end != std::string_view::npos; end = rest.find("\r\n")) {
            m_builder.readLine(rest.substr(0, end));
            rest.remove_prefix(end + 2);
        }
        m_pending.erase(0, m_pending.size() - rest.size());
    }

private:
    XmlTreeBuilder &m_builder;
    std::string m_pending;
};

struct Output {
    const std::function<void(std::string_view)> &write;
    std::exception_ptr failure;
};

// An exception cannot pass through libxml2's C frames, so it is stored in Output and -1 is
// returned to stop the save.
int writeOutput(void *context, const char *buffer, int length)
{
    auto &output = *static_cast<Output *>(context);
    try {
        output.write(std::string_view(buffer, static_cast<std::size_t>(length)));
    } catch (...) {
        output.failure = std::current_exception();
        return -1;
    }
    return length;
}

int closeOutput(void *)
{
    return 0;
}

void ignoreMessage(void *, const char *, ...) {}
void ignoreError(void *, xmlError *) {}

// libxml2 prints write failures itself; the exception that the writer
// threw tells the caller, in its own words.
class SilentLibxml2 {
public:
    // The previous handlers and their contexts are kept, so the destructor restores them even when
    // an exception leaves writeMetadataXml.
    SilentLibxml2()
        : m_generic(xmlGenericError)
        , m_genericContext(xmlGenericErrorContext)
        , m_structured(xmlStructuredError)
        , m_structuredContext(xmlStructuredErrorContext)
    {
        xmlSetGenericErrorFunc(nullptr, ignoreMessage);
        xmlSetStructuredErrorFunc(nullptr, ignoreError);
    }
    ~SilentLibxml2()
    {
        xmlSetGenericErrorFunc(m_genericContext, m_generic);
        xmlSetStructuredErrorFunc(m_structuredContext, m_structured);
    }
    SilentLibxml2(const SilentLibxml2 &) = delete;
    SilentLibxml2 &operator=(const SilentLibxml2 &) = delete;

private:
    xmlGenericErrorFunc m_generic;
    void *m_genericContext;
    xmlStructuredErrorFunc m_structured;
    void *m_structuredContext;
};

} // namespace

XmlExportReport writeMetadataXml(TMetaDGroup &sections, const std::function<void(std::string_view)> &write)
{
    const auto leafTags = leafTagsOf(sections);
    XmlTreeBuilder builder(leafTags.Memos);
    {
        // The writer lives only until flush() has handed its last chunk on, before finish() builds
        // the document.
        XmlTreeTextWriter text(builder);
        for (const auto &section : sections)
            section->WriteProject(text, 0);
        text.flush();
    }
    auto document = builder.finish();
    applySchemaShape(xmlDocGetRootElement(document.get()));

    Output output{write, nullptr};
    SilentLibxml2 silent;
    auto *context = xmlSaveToIO(writeOutput, closeOutput, &output, "UTF-8", XML_SAVE_FORMAT);
    // libxml2 fails to start an output only when memory runs out.
    if (!context)
        throw std::bad_alloc();
    xmlSaveDoc(context, document.get());
    xmlSaveClose(context);
    // Checked after xmlSaveClose, so the save context is freed before the writer's exception is
    // rethrown.
    if (output.failure)
        std::rethrow_exception(output.failure);
    return {builder.replacedControlCharacters()};
}

} // namespace tarnwick
