import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeFetch, type FakeReply } from "../testing/fakes";
import { createVantroStore } from ".";

beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

const friendsReply: FakeReply = { body: [{ id: "f2", username: "nowy", customStatus: "" }] };
const requestsReply: FakeReply = { body: { incoming: [{ id: "r9" }], outgoing: [] } };

function storeWith(routes: Record<string, FakeReply>) {
  const service = installFakeFetch(routes);
  vi.spyOn(console, "error").mockImplementation(() => undefined);
  const store = createVantroStore();
  store.setState({
    friends: [{ id: "f1", username: "stary" }],
    friendRequests: [
      { id: "r1", friendshipId: "r1", type: "incoming" },
      { id: "x", friendshipId: "fs-2", type: "outgoing" },
    ],
  });
  return { store, service };
}

describe("friends actions", () => {
  it.each([
    ["fetchFriends replaces and normalises", { "GET /users/friends": friendsReply }, (s: any) => s.fetchFriends(), ["f2"], ["r1", "x"]],
    ["fetchFriends: a failed request empties the list", {}, (s: any) => s.fetchFriends(), [], ["r1", "x"]],
    ["fetchFriends: a reply that is not a list leaves the list", { "GET /users/friends": { body: { friends: [] } } }, (s: any) => s.fetchFriends(), ["f1"], ["r1", "x"]],
    ["fetchFriendRequests replaces", { "GET /users/friends/requests": requestsReply }, (s: any) => s.fetchFriendRequests(), ["f1"], ["r9"]],
    ["fetchFriendRequests: a failed request empties the list", {}, (s: any) => s.fetchFriendRequests(), ["f1"], []],
    ["acceptFriendRequest refreshes both lists", { "PUT /users/friends/r1/accept": { body: {} }, "GET /users/friends": friendsReply, "GET /users/friends/requests": requestsReply }, (s: any) => s.acceptFriendRequest("r1"), ["f2"], ["r9"]],
    ["acceptFriendRequest failure changes nothing", { "PUT /users/friends/r1/accept": { status: 500 } }, (s: any) => s.acceptFriendRequest("r1"), ["f1"], ["r1", "x"]],
    ["declineFriendRequest removes by id", { "DELETE /users/friends/request/r1": { body: {} } }, (s: any) => s.declineFriendRequest("r1"), ["f1"], ["x"]],
    ["declineFriendRequest removes by friendshipId", { "DELETE /users/friends/request/fs-2": { body: {} } }, (s: any) => s.declineFriendRequest("fs-2"), ["f1"], ["r1"]],
    ["declineFriendRequest failure keeps the list", { "DELETE /users/friends/request/r1": { status: 500 } }, (s: any) => s.declineFriendRequest("r1"), ["f1"], ["r1", "x"]],
    ["removeFriend removes on success", { "DELETE /users/friends/f1": { body: {} } }, (s: any) => s.removeFriend("f1"), [], ["r1", "x"]],
    ["removeFriend failure keeps the friend", { "DELETE /users/friends/f1": { status: 403 } }, (s: any) => s.removeFriend("f1"), ["f1"], ["r1", "x"]],
  ])("%s", async (_name, routes, act, friends, requests) => {
    const { store } = storeWith(routes);
    await act(store.getState());
    expect(store.getState().friends.map((friend) => friend.id)).toEqual(friends);
    expect(store.getState().friendRequests.map((request) => request.id)).toEqual(requests);
  });

  it.each([
    ["success reports the service's message after both lists are fresh", { "POST /users/friends/u5": { body: { message: "Wysłano", autoAccepted: true } }, "GET /users/friends": friendsReply, "GET /users/friends/requests": requestsReply }, { success: true, message: "Wysłano", autoAccepted: true }, ["f2"]],
    ["failure reports the service's error", { "POST /users/friends/u5": { status: 404, body: { error: "Nie znaleziono" } } }, { success: false, message: "Nie znaleziono" }, ["f1"]],
    ["a network failure reports the platform's text", { "POST /users/friends/u5": { networkError: true } }, { success: false, message: "Failed to fetch" }, ["f1"]],
  ])("addFriend: %s", async (_name, routes, result, friends) => {
    const { store } = storeWith(routes);
    await expect(store.getState().addFriend("u5")).resolves.toEqual(result);
    expect(store.getState().friends.map((friend) => friend.id)).toEqual(friends);
  });

  it("addFriend: an error with an empty message reports the fallback text", async () => {
    const { store } = storeWith({});
    vi.stubGlobal("fetch", vi.fn(async () => { throw new Error(""); }));
    await expect(store.getState().addFriend("u5")).resolves.toEqual({ success: false, message: "Błąd dodawania znajomego" });
  });
});
