// The tag management page's data and writes: the registry from the signed-in user, usage, one write at a time.
import { computed, ref, shallowRef } from 'vue'
import { apiErrorText, loggable } from '@/core/api/apiError'
import { customTagsOf } from '@/core/session/userSettings'
import { useAuthStore } from '@/core/stores/auth'
import { tagListSettings } from '@/features/capture/home/homeNewTags'
import { buildTagTree, createCheck, flattenTree, registryPaths } from './registryTree'
import { tagManagementApi, type MoveCounts, type RegistryAnswer } from './tagManagementApi'
import { tagState, useOf, type TagUse } from './tagUsageRules'

const MESSAGE_MS = 4000

export function useTagManagement(now: () => number = Date.now) {
  const auth = useAuthStore()
  const usage = shallowRef<Record<string, TagUse>>({})
  const untaggedThisMonth = ref(0)
  const usageLoading = ref(false)
  const busy = ref(false)
  const message = ref<{ kind: 'success' | 'error'; text: string } | null>(null)
  let messageTimer: ReturnType<typeof setTimeout> | undefined

  const paths = computed(() => registryPaths(customTagsOf(auth.user?.settings)))
  const archived = computed(() => new Set(auth.user?.settings?.archivedTags ?? []))
  const tree = computed(() => buildTagTree(paths.value))
  const nodes = computed(() => flattenTree(tree.value))
  const colours = computed(() => auth.tagColors)
  const stateOf = (path: string) => tagState(useOf(usage.value, path), now())

  function say(kind: 'success' | 'error', text: string): void {
    message.value = { kind, text }
    clearTimeout(messageTimer)
    messageTimer = setTimeout(() => (message.value = null), MESSAGE_MS)
  }

  async function loadUsage(): Promise<void> {
    usageLoading.value = true
    try {
      const answer = await tagManagementApi.usage()
      usage.value = answer.usage ?? {}
      untaggedThisMonth.value = answer.untaggedThisMonth ?? 0
    } catch (e) {
      console.error('Error loading tag usage:', loggable(e))
      usage.value = {}
      untaggedThisMonth.value = 0
    } finally {
      usageLoading.value = false
    }
  }

  /** Runs one write; a second one while it runs is refused. The failure text goes to the status line. */
  async function write<T>(fallback: string, work: () => Promise<T>): Promise<T | undefined> {
    if (busy.value) return undefined
    busy.value = true
    try {
      return await work()
    } catch (e) {
      say('error', apiErrorText(e, fallback))
      return undefined
    } finally {
      busy.value = false
    }
  }

  async function keepRegistry(answer: RegistryAnswer): Promise<void> {
    await auth.updateUserTagData(answer.customTags ?? paths.value, answer.tagColors ?? colours.value)
  }

  /** Adds a path and its missing ancestors; answers the new path, or nothing when it was refused. */
  async function create(text: string): Promise<string | undefined> {
    const check = createCheck(text, paths.value)
    if (!check) return undefined
    if ('error' in check) {
      say('error', check.error)
      return undefined
    }
    return write('新建失败', async () => {
      await auth.updateSettings((current) => {
        const held = customTagsOf(current)
        return tagListSettings(current, [...held, ...check.add.filter((p) => !held.includes(p))])
      })
      say('success', `已新建 ${check.path.split('/').join(' / ')}`)
      return check.path
    })
  }

  const previewMove = (oldPath: string, newPath: string, merge: boolean): Promise<MoveCounts> =>
    tagManagementApi.previewMove(oldPath, newPath, merge)

  const runMove = (oldPath: string, newPath: string, merge: boolean) =>
    write('操作失败', async () => {
      const answer = await tagManagementApi.move(oldPath, newPath, merge)
      await keepRegistry(answer)
      await auth.fetchProfile().catch((e: unknown) => console.error('Error reloading the profile:', loggable(e)))
      void loadUsage()
      say('success', `完成，已同步 ${answer.updatedRecords ?? 0} 条记录`)
      return newPath
    })

  const remove = (path: string) =>
    write('删除失败', async () => {
      const answer = await tagManagementApi.remove(path)
      await keepRegistry(answer)
      void loadUsage()
      say('success', `已删除，清理了 ${answer.updatedRecords ?? 0} 条记录里的这个标签`)
      return true
    })

  const setArchived = (list: readonly string[], on: boolean) =>
    write('归档失败', async () => {
      await auth.updateSettings((current) => {
        const held = new Set(current.archivedTags ?? [])
        for (const p of list) if (on) held.add(p); else held.delete(p)
        return { ...tagListSettings(current, customTagsOf(current)), archivedTags: [...held] }
      })
      say('success', on ? `已归档 ${list.length} 个标签（记录时不再出现，历史保留）` : '已取消归档')
      return true
    })

  const setColour = (path: string, colour: string | null) =>
    write('颜色保存失败', async () => {
      if (colour) await auth.updateTagColors({ ...colours.value, [path]: colour })
      else await auth.deleteTagColor(path)
      return true
    })

  return {
    paths, archived, tree, nodes, colours, usage, untaggedThisMonth, usageLoading, busy, message,
    stateOf, say, loadUsage, create, previewMove, runMove, remove, setArchived, setColour,
  }
}
