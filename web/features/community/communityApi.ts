// The community client: the user's session under /community, or the admin token under
// /admin/community for the moderation console. Every method answers the envelope's `data`.
import { apiClient } from '@/core/api/apiClient'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { requireSuccess } from '@/core/api/apiError'
import { formWith, MULTIPART } from '@/core/api/services/multipart'
import { adminFetch } from './adminFetch'
import type { CommunityComment, CommunityMessage, CommunityPost, ContentStatus, PostKind } from './communityTypes'

type Query = Record<string, string | number | undefined>
const FALLBACK = '操作失败，请重试。'

export interface CommunityApi {
  access(): Promise<{ canAccess: boolean }>
  activity(params: Query): Promise<{ cursor: string; counts: Record<string, number> }>
  messages(): Promise<{ messages: CommunityMessage[]; cursor: string }>
  readMessages(ids: string[]): Promise<unknown>
  post(id: number): Promise<CommunityPost>
  like(id: number, liked: boolean): Promise<{ liked: boolean; likeCount: number }>
  comments(id: number, page?: number): Promise<{ comments: CommunityComment[]; nextPage: number | null; commentCount?: number }>
  comment(id: number, content: string, replyToId?: number | null): Promise<CommunityComment>
  listPage(scope?: string, status?: string, kind?: PostKind, page?: number): Promise<{ posts: CommunityPost[]; nextPage: number | null; cursor?: string }>
  list(scope?: string, status?: string, kind?: PostKind): Promise<CommunityPost[]>
  minePage(page?: number): Promise<{ posts: CommunityPost[]; nextPage: number | null }>
  create(content: string, assetIds: string[], kind?: PostKind, publicConsent?: boolean): Promise<CommunityPost>
  upload(files: File[]): Promise<Array<{ id: string }>>
  image(assetId: string): Promise<Blob>
  commentQueue(status?: ContentStatus, page?: number): Promise<{ comments: CommunityComment[]; nextPage: number | null }>
  review(post: CommunityPost, decision: 'approve' | 'reject', reason?: string): Promise<CommunityPost>
  visibility(post: CommunityPost, visibility: 'public' | 'private'): Promise<CommunityPost>
  reviewComment(comment: CommunityComment, decision: 'approve' | 'reject' | 'hide', reason?: string): Promise<CommunityComment>
  feedbackCandidates(page?: number): Promise<{ feedbacks: Array<{ id: number; content: string }>; hasMore: boolean }>
  curateFeedback(feedbackId: number, content: string, confirmSanitized: boolean): Promise<CommunityPost>
}

interface Transport {
  get<T>(path: string, query?: Query, binary?: boolean): Promise<T>
  send<T>(method: 'POST' | 'PUT', path: string, body: unknown): Promise<T>
  form<T>(path: string, body: FormData): Promise<T>
}

function userTransport(): Transport {
  const data = <T>(body: ApiEnvelope<T>) => requireSuccess(body, FALLBACK).data as T
  return {
    get: (path, query, binary) => binary
      ? apiClient.get<Blob>(`/community${path}`, { params: query, responseType: 'blob' }).then((r) => r.data) as never
      : apiClient.get(`/community${path}`, { params: query }).then((r) => data(r.data)),
    send: (method, path, body) => (method === 'PUT' ? apiClient.put(`/community${path}`, body) : apiClient.post(`/community${path}`, body)).then((r) => data(r.data)),
    form: (path, body) => apiClient.post(`/community${path}`, body, MULTIPART).then((r) => data(r.data)),
  }
}

function adminTransport(): Transport {
  const at = (path: string) => `/admin/community${path}`
  return {
    get: (path, query, binary) => adminFetch(at(path), { query, binary }),
    send: (method, path, body) => adminFetch(at(path), { method, body }),
    form: () => Promise.reject(new Error('moderation uploads nothing')),
  }
}

const enc = (id: number | string) => encodeURIComponent(String(id))

export function createCommunityApi(admin = false): CommunityApi {
  const t = admin ? adminTransport() : userTransport()
  // Query keys in this order: scope, status, kind (only when given), page.
  const listQuery = (scope: string, status: string, kind: PostKind | undefined, page?: number): Query =>
    ({ scope, status, ...(kind ? { kind } : {}), ...(page === undefined ? {} : { page }) })
  return {
    access: () => t.get('/access'),
    activity: (params) => t.get('/activity', params),
    messages: () => t.get('/messages'),
    readMessages: (ids) => t.send('POST', '/messages/read', { ids }),
    post: (id) => t.get(`/posts/${enc(id)}`),
    like: (id, liked) => t.send('PUT', `/posts/${enc(id)}/like`, { liked }),
    comments: (id, page = 1) => t.get(`/posts/${enc(id)}/comments`, { page }),
    comment: (id, content, replyToId = null) => t.send('POST', `/posts/${enc(id)}/comments`, { content, replyToId }),
    listPage: (scope = 'public', status = 'pending', kind, page = 1) => t.get('/posts', listQuery(scope, status, kind, page)),
    list: (scope = 'public', status = 'pending', kind) => t.get<{ posts: CommunityPost[] }>('/posts', listQuery(scope, status, kind)).then((d) => d.posts ?? []),
    minePage: (page = 1) => t.get('/posts', { scope: 'mine', page }),
    create: (content, assetIds, kind = 'discussion', publicConsent = false) =>
      t.send<{ post: CommunityPost }>('POST', '/posts', { content, assetIds, kind, publicConsent }).then((d) => d.post),
    upload: (files) => t.form<{ assets: Array<{ id: string }> }>('/images', formWith('images', files)).then((d) => d.assets ?? []),
    image: (assetId) => t.get(`/images/${enc(assetId)}`, undefined, true),
    commentQueue: (status = 'pending', page = 1) => t.get('/comments', { status, page }),
    review: (post, decision, reason = '') => t.send('POST', `/posts/${enc(post.id)}/review`, { revision: post.revision, decision, reason }),
    visibility: (post, visibility) => t.send('POST', `/posts/${enc(post.id)}/visibility`, { revision: post.revision, visibility }),
    reviewComment: (comment, decision, reason = '') =>
      t.send('POST', `/comments/${enc(comment.id)}/review`, { decision, reason, revision: comment.revision }),
    feedbackCandidates: (page = 1) => t.get('/feedback-candidates', { page }),
    curateFeedback: (feedbackId, content, confirmSanitized) =>
      t.send<{ post: CommunityPost }>('POST', '/curated-suggestions', { feedbackId, content, confirmSanitized }).then((d) => d.post),
  }
}

export const communityApi = createCommunityApi()
