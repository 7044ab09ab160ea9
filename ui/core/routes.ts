/** A signed-in start on a bot authorization link opens the bot page instead of the shell. */
export function isBotAuthorizeAddress(address: Pick<Location, "pathname" | "search">): boolean {
  return address.pathname.includes("/oauth2") || address.search.includes("client_id");
}
