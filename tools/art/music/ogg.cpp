/*
 * Compresses mono samples into an Ogg Vorbis file held in memory. The header packets come first,
 * then the sound in rounds of at most one second, each going through analysis and bitrate
 * management into packets and then pages.
 */
#include "tools/art/music/music.h"

#include <QScopeGuard>

#include <vorbis/vorbisenc.h>

namespace velmo::art {

QByteArray encodeOgg(const std::vector<float>& samples)
{
    vorbis_info info;
    vorbis_info_init(&info);
    const QScopeGuard clearInfo([&] { vorbis_info_clear(&info); });
    if (vorbis_encode_init_vbr(&info, 1, SampleRate, 0.3f) != 0)
        throw Error("the Vorbis encoder refuses its settings");

    vorbis_dsp_state encoder;
    vorbis_block block;
    vorbis_comment comment;
    ogg_stream_state stream;
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    vorbis_comment_init(&comment);
    ogg_stream_init(&stream, 1);
    // Guards run in reverse order, so this one frees the encoder before the info it refers to is
    // cleared.
    const QScopeGuard clearRest([&] {
        ogg_stream_clear(&stream);
        vorbis_comment_clear(&comment);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&encoder);
    });

    QByteArray file;
    const auto writePages = [&] {
        // Flushing also emits a page that is not full yet. After the headers this makes the sound
        // begin on a fresh page, as Vorbis in Ogg demands.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.append(reinterpret_cast<const char*>(page.header), page.header_len);
            file.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    };

    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    writePages();

    // The last round hands over no samples, which ends the stream.
    for (size_t done = 0, count = 1; count > 0; done += count) {
        // 50000 samples are taken as 22050, 22050, 5900 and 0. Empty input goes straight to the
        // closing round.
        count = std::min<size_t>(SampleRate, samples.size() - done);
        std::copy_n(samples.data() + done, count, vorbis_analysis_buffer(&encoder, SampleRate)[0]);
        vorbis_analysis_wrote(&encoder, int(count));
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            // No packet is asked for here, because the bitrate manager hands them out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet);)
                ogg_stream_packetin(&stream, &packet);
        }
        writePages();
    }
    return file;
}

} // namespace velmo::art
