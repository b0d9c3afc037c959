"""The favourites endpoint."""

from xml.etree import ElementTree

from support import ALICE, BOB, Client, Reply, ServerTest

HEAD = "<?xml version='1.0' encoding='gb2312'?>"


def links(numbers: range) -> str:
    return "".join(f"<Item text='n{number}' type='1'>u{number}</Item>" for number in numbers)


def counts(reply: Reply) -> list[int]:
    return [int(reply.headers[name]) for name in ("X-IMPORTED", "X-EXISTED", "X-TOTAL", "X-MAXUP")]


class Favorites(ServerTest):
    def upload(self, client: Client, items: str, prolog: str = HEAD) -> Reply:
        headers = {"X-LumoUIN": str(client.uin), "X-KEY": client.signature.hex(), "X-CMD": "0006"}
        body = f"{prolog}<fav>{items}</fav>".encode("gbk")
        return self.http("POST", "/favorites", body, headers | {"X-OVERWRITEFLAG": "1"})

    def download(self, client: Client) -> Reply:
        headers = {"X-LumoUIN": str(client.uin), "X-KEY": client.signature.hex(), "X-CMD": "0001"}
        return self.http("GET", "/favorites", headers=headers)

    def stored_names(self, client: Client) -> list[str]:
        return [item.attrib["text"] for item in ElementTree.fromstring(self.download(client).body).iter("Item")]

    def test_an_upload_replaces_the_list_of_its_own_user(self) -> None:
        alice, bob = self.log_in(ALICE), self.log_in(BOB)
        self.assertEqual(counts(self.upload(alice, links(range(3))))[:3], [3, 0, 3])
        folder = f"<Item text='新闻' type='0'>{links(range(1))}</Item>"
        self.assertEqual(counts(self.upload(alice, folder + links(range(1, 3))))[:3], [1, 2, 3])

        self.assertEqual(self.stored_names(alice), ["%E6%96%B0%E9%97%BB", "n0", "n1", "n2"])
        self.assertEqual([self.download(user).headers["X-UPDATEFLAG"] for user in (alice, bob)], ["1", "0"])

    def test_over_the_limit_stored_links_keep_their_places(self) -> None:
        bob = self.log_in(BOB)
        self.upload(bob, links(range(10, 25)))
        self.assertEqual(counts(self.upload(bob, links(range(25)))), [5, 15, 25, 20])
        self.assertEqual(self.stored_names(bob), [f"n{number}" for number in [*range(5), *range(10, 25)]])

    def test_the_key_of_another_user_opens_nothing(self) -> None:
        self.log_in(ALICE)
        intruder = self.connect(ALICE)
        intruder.signature = self.log_in(BOB).signature
        self.assertEqual([self.download(intruder).status, self.upload(intruder, "").status], [403, 403])

    def test_a_bad_list_changes_nothing(self) -> None:
        alice = self.log_in(ALICE)
        self.upload(alice, links(range(1)))
        for items, prolog in [
            ("<Item text='open' type='0'>", HEAD),
            ("<Item type='1'>nameless</Item>", HEAD),
            ("<Item text='d' type='0'>" * 65 + "</Item>" * 65, HEAD),
            ("<Item text='&e;' type='0'/>", "<!DOCTYPE fav [<!ENTITY e 'x'>]>"),
        ]:
            with self.subTest(items=items[:30]):
                self.assertEqual(self.upload(alice, items, prolog).status, 400)
        self.assertEqual(self.stored_names(alice), ["n0"])
