// The download centre's catalogue: one load at a time, each new load aborting the last; a load gives up
// after 10 s, and only the latest load's outcome, while the panel is there, changes the state.
import { onScopeDispose, ref, shallowRef } from 'vue'
import type { PublishedPackage } from '@/site/download/catalog.mjs'
import { readReleaseCatalog, type CatalogFetch, type PackageRule, type ReleaseCatalog } from './releaseCatalogReader'

export const CATALOG_TIMEOUT_MS = 10_000

export function useReleaseCatalog(fetcher: CatalogFetch, rule: PackageRule) {
  const loading = ref(true)
  const failed = ref(false)
  const catalog = shallowRef<ReleaseCatalog>()
  let latest = 0
  let running: AbortController | undefined
  let gone = false

  async function load(): Promise<void> {
    running?.abort()
    const mine = ++latest
    const abort = new AbortController()
    running = abort
    loading.value = true
    failed.value = false
    catalog.value = undefined
    const timer = setTimeout(() => abort.abort(), CATALOG_TIMEOUT_MS)
    const current = () => !gone && mine === latest
    try {
      const read = await readReleaseCatalog(fetcher, abort.signal, rule)
      if (current()) catalog.value = read
    } catch {
      if (current()) failed.value = true
    } finally {
      clearTimeout(timer)
      if (current()) loading.value = false
    }
  }

  function packagesOf(platform: string): PublishedPackage[] {
    return catalog.value ? rule(catalog.value.platforms[platform], platform) : []
  }

  onScopeDispose(() => {
    gone = true
    latest += 1
    running?.abort()
  })

  return { loading, failed, catalog, load, packagesOf }
}
