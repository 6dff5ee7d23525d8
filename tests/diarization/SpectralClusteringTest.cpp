#include <QTest>

#include "SpectralClustering.h"

#include <cmath>
#include <map>
#include <random>
#include <set>

using namespace diarization;

using Sizes = std::vector<int>;
Q_DECLARE_METATYPE(Sizes)

namespace {

/** Noisy unit embeddings scattered around one direction per voice, interleaved as turns are; `truth` gets the voices.
 */
std::vector<std::vector<float>> scattered(const Sizes &sizes, std::vector<int> &truth)
{
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0, 1);
    constexpr int dimension = 64;
    std::vector<std::vector<float>> centres(sizes.size(), std::vector<float>(dimension));
    for (auto &c : centres)
        for (auto &v : c)
            v = noise(random);
    std::vector<std::vector<float>> embeddings;
    std::vector<int> left = sizes;
    for (bool any = true; any;) {
        any = false;
        for (std::size_t g = 0; g < sizes.size(); ++g) {
            if (left[g] == 0)
                continue;
            --left[g];
            any = true;
            std::vector<float> e(dimension);
            double norm = 0;
            for (int d = 0; d < dimension; ++d) {
                e[std::size_t(d)] = centres[g][std::size_t(d)] + 1.2f * noise(random);
                norm += double(e[std::size_t(d)]) * e[std::size_t(d)];
            }
            for (auto &v : e)
                v = float(v / std::sqrt(norm));
            embeddings.push_back(e);
            truth.push_back(int(g));
        }
    }
    return embeddings;
}

} // namespace

class SpectralClusteringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eigenDecomposition()
    {
        // GIVEN a symmetric matrix with known eigenvalues
        const std::vector<double> matrix = { 2, -1, 0, -1, 2, -1, 0, -1, 2 }; // eigenvalues 2-sqrt2, 2, 2+sqrt2
        std::vector<double> values, vectors;
        symmetricEigen(matrix, 3, values, vectors);
        // THEN the values come out ascending and every column satisfies A v = lambda v
        const double expected[] = { 2 - std::sqrt(2.0), 2, 2 + std::sqrt(2.0) };
        for (std::size_t j = 0; j < 3; ++j) {
            QVERIFY(std::abs(values[j] - expected[j]) < 1e-9);
            for (std::size_t i = 0; i < 3; ++i) {
                double av = 0;
                for (std::size_t k = 0; k < 3; ++k)
                    av += matrix[i * 3 + k] * vectors[k * 3 + j];
                QVERIFY(std::abs(av - values[j] * vectors[i * 3 + j]) < 1e-9);
            }
        }
    }

    void groups_data()
    {
        QTest::addColumn<Sizes>("sizes");
        QTest::newRow("two equal voices") << Sizes { 40, 40 };
        QTest::newRow("three unequal voices") << Sizes { 60, 30, 15 };
        QTest::newRow("four voices, one rarely speaking") << Sizes { 50, 45, 40, 12 };
    }

    void groups()
    {
        // GIVEN noisy unit embeddings scattered around one direction per voice
        QFETCH(Sizes, sizes);
        std::vector<int> truth;
        const auto embeddings = scattered(sizes, truth);

        // WHEN they are clustered without being told how many voices there are
        const auto labels = spectralClusters(embeddings, 8);

        // THEN there are as many clusters as voices and each cluster holds exactly one voice
        QCOMPARE(labels.size(), truth.size());
        std::set<int> found(labels.begin(), labels.end());
        QCOMPARE(found.size(), sizes.size());
        std::map<int, std::set<int>> voicesOf;
        for (std::size_t i = 0; i < labels.size(); ++i)
            voicesOf[labels[i]].insert(truth[i]);
        for (const auto &[label, voices] : voicesOf)
            QCOMPARE(voices.size(), std::size_t(1));
    }

    void forcedGroups()
    {
        // GIVEN three voices, two of them rarely speaking
        std::vector<int> truth;
        const auto embeddings = scattered({ 50, 20, 20 }, truth);

        // WHEN they must be cut in two
        const auto labels = spectralClusters(embeddings, 2, 0, 2);

        // THEN there are two groups and no voice is cut across them
        QCOMPARE(std::set<int>(labels.begin(), labels.end()).size(), std::size_t(2));
        std::map<int, std::set<int>> labelsOf;
        for (std::size_t i = 0; i < labels.size(); ++i)
            labelsOf[truth[i]].insert(labels[i]);
        for (const auto &[voice, found] : labelsOf)
            QCOMPARE(found.size(), std::size_t(1));
    }

    void tooFewItems()
    {
        // Fewer than three items cannot show any structure: everything is one cluster.
        QCOMPARE(spectralClusters({}, 8), std::vector<int>());
        QCOMPARE(spectralClusters({ { 1.0f, 0.0f }, { 0.0f, 1.0f } }, 8), (std::vector<int> { 0, 0 }));
    }
};

QTEST_GUILESS_MAIN(SpectralClusteringTest)
#include "SpectralClusteringTest.moc"
