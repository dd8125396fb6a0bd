// Reads and checks the release catalogue for the download centre: the whole catalogue is refused when any
// published platform has no valid package (the public download page skips such platforms instead).
import type { PublishedPackage } from '@/site/download/catalog.mjs'

export type PackageRule = (entry: unknown, platform: string) => PublishedPackage[]

export interface ReleaseCatalog {
  schemaVersion: 1
  platforms: Record<string, unknown>
}

export type CatalogFetch = (path: string, init: RequestInit) => Promise<Response>

export const CATALOG_PATH = '/download/releases.json'

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null

export async function readReleaseCatalog(fetcher: CatalogFetch, signal: AbortSignal, rule: PackageRule): Promise<ReleaseCatalog> {
  const response = await fetcher(CATALOG_PATH, { cache: 'no-store', credentials: 'omit', signal })
  if (!response.ok) throw new Error('下载信息暂时不可用')
  let body: unknown
  try {
    body = await response.json()
  } catch (error) {
    if (signal.aborted) throw error
    throw new Error('下载信息格式不正确', { cause: error })
  }
  if (!isObject(body) || body.schemaVersion !== 1 || !isObject(body.platforms) || Array.isArray(body.platforms)) {
    throw new Error('下载信息格式不正确')
  }
  for (const [platform, entry] of Object.entries(body.platforms)) {
    if (isObject(entry) && entry.published === true && rule(entry, platform).length === 0) throw new Error('下载入口无效')
  }
  return body as unknown as ReleaseCatalog
}
