// Writes the complete sample question bank: every file the program can ask
// for, below DIR/resources. The same build writes the same bytes every time.
//
//   make_sample_bank DIR

#include "banks/bank_files.hpp"
#include "banks/bank_paths.hpp"
#include "content.hpp"

#include <QBuffer>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>

namespace fs = std::filesystem;
using namespace roadtester;
using namespace roadtester::sample;

namespace {

// Writes every question, answer and picture file of the sample bank under a base directory, then
// checks that each path named by the bank file list exists. write_bank walks the Slovak law
// questions, then the Slovak sign and intersection numbers, then each English test's laws, signs
// and intersections. Each number becomes a content index, and its text is written through
// write_quiz. Pictures go through PictureCache, which draws and JPEG-encodes each drawing at each
// size only once, so repeated questions reuse the same bytes. Any write or check failure throws,
// and main turns it into a message and exit status 1.
std::string jpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes into memory at quality 88, so a given image is encoded with the same settings on
    // every run.
    image.save(&buffer, "JPG", 88);
    return bytes.toStdString();
}

void write_file(const std::string& path, const std::string& bytes) {
    // Creates any missing parent directories first, so callers need not prepare the tree. An
    // existing file is truncated and overwritten.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a failure to open and a failure to write both end in the same
    // exception, which main reports.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

/// Pictures repeat with the questions; each is drawn and encoded once.
class PictureCache {
public:
    const std::string& sign(int index) { return cached(signs_, index, sign_count(), sign_picture); }
    const std::string& intersection(int index) {
        return cached(intersections_, index, intersection_count(), intersection_picture);
    }

private:
    /// The picture for question `index` of a set of `count`: the same drawing
    /// at the same one of its three sizes is the same file.
    static const std::string& cached(std::map<int, std::string>& pictures, int index, int count,
                                     QImage (*draw)(int, int)) {
        // One key per drawing and size, which keeps keys distinct only while count stays below
        // 1000. Example with 20 signs: index 45 gives 5 + 1000 * (45 / 20 % 3) = 5 + 2000 = 2005.
        const int key = index % count + 1000 * (index / count % 3);
        // std::map keeps references to its elements valid across later insertions, so a returned
        // reference stays usable while more pictures are added.
        auto [it, added] = pictures.try_emplace(key);
        if (added) {
            // The draw function receives the full index, with index / count as the size class. The
            // sign and intersection functions reduce both values themselves, which matches the
            // key.
            it->second = jpeg(draw(index, index / count));
        }
        return it->second;
    }

    std::map<int, std::string> signs_;
    std::map<int, std::string> intersections_;
};

void write_quiz(const std::string& question_path, const std::string& answer_path,
                const QuizText& text) {
    write_file(question_path, text.question);
    write_file(answer_path, text.answer);
}

void write_bank(const std::string& base) {
    namespace paths = bank_paths;
    PictureCache pictures;
    // A 1 by 1 white JPEG, written to the empty-picture path.
    QImage blank(1, 1, QImage::Format_RGB32);
    blank.fill(Qt::white);
    write_file(paths::empty_picture(base), jpeg(blank));

    // Slovak law numbers run from 1 to kSkLawDraw - 1 and use law index n - 1, so number 1 is the
    // first law.
    for (int n = 1; n < paths::kSkLawDraw; ++n) {
        const std::string number = std::to_string(n);
        write_quiz(paths::sk_law_question(base, number), paths::sk_law_answer(base, number),
                   law_question(n - 1, Language::Slovak));
    }
    const int first_intersection = paths::kSkIntersectionNumbers.front();
    for (int n = 1; n <= paths::kSkIntersectionNumbers.back(); ++n) {
        const std::string number = std::to_string(n);
        // Numbers before the first intersection number are sign questions with index n - 1. From
        // that number on they are intersections counted from 0, so the first intersection number
        // gets scenario 0. The question, answer and picture all share the number.
        const bool sign = n < first_intersection;
        const int index = sign ? n - 1 : n - first_intersection;
        write_quiz(paths::sk_sign_question(base, number), paths::sk_sign_answer(base, number),
                   sign ? sign_question(index, Language::Slovak)
                        : intersection_question(index, Language::Slovak));
        write_file(paths::sk_sign_picture(base, number),
                   sign ? pictures.sign(index) : pictures.intersection(index));
    }

    // English tests run from 1 to kEnTestDraw - 1. Law indices continue across tests: test t,
    // question q takes law (t - 1) * (kEnLawDraw - 1) + q - 1, so each test starts where the
    // previous one ended.
    for (int t = 1; t < paths::kEnTestDraw; ++t) {
        const std::string test = std::to_string(t);
        for (int q = 1; q < paths::kEnLawDraw; ++q) {
            const std::string question = std::to_string(q);
            write_quiz(paths::en_question(base, test, question),
                       paths::en_answer(base, test, question),
                       law_question((t - 1) * (paths::kEnLawDraw - 1) + q - 1, Language::English));
        }
        // Signs and intersections: a question, its answer and its picture.
        auto write_pictured = [&](std::span<const std::int32_t> numbers, auto question_of,
                                  auto picture_of) {
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                const std::string question = std::to_string(numbers[i]);
                // Each test takes the next block, as long as the list. With a list of three
                // numbers, test 2 uses indices 3 to 5. The file name comes from the number in the
                // list, not from i.
                const int index = (t - 1) * static_cast<int>(numbers.size()) + static_cast<int>(i);
                write_quiz(paths::en_question(base, test, question),
                           paths::en_answer(base, test, question),
                           question_of(index, Language::English));
                write_file(paths::en_picture(base, test, question), picture_of(index));
            }
        };
        write_pictured(paths::kEnSignNumbers, sign_question,
                       [&pictures](int index) { return pictures.sign(index); });
        write_pictured(paths::kEnIntersectionNumbers, intersection_question,
                       [&pictures](int index) { return pictures.intersection(index); });
    }

    // The tree must hold every file the program can ask for.
    for (const BankFile& file : all_bank_files(base)) {
        // Throws on the first path from all_bank_files that is not a regular file, naming that
        // path.
        if (!fs::is_regular_file(file.path)) {
            throw std::runtime_error("not written: " + file.path);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_bank DIR\n");
        // Exit status 64 for wrong usage keeps this case apart from status 1, which is used for a
        // failed write.
        return 64;
    }
    // Drawing needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, not DIR. qt_argc is declared before the application object,
    // so it lives as long as that object, which keeps a reference to it.
    int qt_argc = 1;
    QGuiApplication application(qt_argc, argv);
    try {
        write_bank(std::string(argv[1]) + "/");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_sample_bank: %s\n", error.what());
        return 1;
    }
    return 0;
}
