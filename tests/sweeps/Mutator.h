#pragma once

#include "ScriptedHttpServer.h"

#include <map>
#include <random>
#include <span>

// What a mutated path tries to create outside our folders.
constexpr char kStrayName[] = "escaped";

// Spoils inputs in ways that get past their checksums and parsers. The same seed spoils them the same way.
class CMutator
{
public:
    // By name.
    using Files = std::map<std::string, std::string>;

    explicit CMutator(DWORD dwSeed) : m_random(dwSeed) {}

    size_t Below(size_t nLimit) { return nLimit == 0 ? 0 : m_random() % nLimit; }

    // Each answers a changed copy.
    std::string Bytes(std::string bytes);
    std::string Xml(std::string xml);
    std::string Picture(std::string picture);
    HttpHeaders Headers(HttpHeaders headers);
    HttpReply Reply(HttpReply reply);

    // A saved message pack, with its CRC made right again.
    std::string Message(std::string saved);

    // An archive of the files in which one of them, an entry or the archive itself is spoilt.
    std::string Package(Files files);

    // A number at a boundary, a path that tries to get out, or an odd text.
    std::string Value();

private:
    template <class T, size_t nCount>
    const T& OneOf(const T (&choices)[nCount])
    {
        return choices[Below(nCount)];
    }

    void Overwrite(std::string& bytes);
    std::string Path();

    std::mt19937 m_random;
};
