// The package ships no types; this covers what the host harness uses.
declare module "chrome-remote-interface" {
  namespace CDP {
    // Domains are dynamic (Runtime, Page, Input, ...): typed loosely on purpose.
    // eslint-disable-next-line @typescript-eslint/no-explicit-any
    type Client = { close(): Promise<void> } & Record<string, any>;
    interface Options {
      host?: string;
      port?: number;
      target?: string | ((targets: { id: string; type: string; url: string }[]) => unknown);
    }
  }
  function CDP(options?: CDP.Options): Promise<CDP.Client>;
  export default CDP;
}
