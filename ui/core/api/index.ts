export { api } from "./endpoints";
export type { AuthReplyUser, LoginReply, MessageReply, RefreshReply, RegisterReply, SignInReply, UploadPurpose } from "./endpoints";
export { apiRequest, readAuthToken, AUTH_TOKEN_KEY, PERSISTED_STORE_KEY } from "./client";
export type { RequestOptions } from "./client";
export { absoluteFileUrl, apiRoot, serviceOrigin } from "./addresses";
