// The home page's onboarding, wired to the route, the router and the signed-in account.
import { useRoute, useRouter } from 'vue-router'
import { replaceAddressNow } from '@/core/router/appRouter'
import { useAuthStore } from '@/core/stores/auth'
import { createHomeOnboarding } from './homeOnboarding'
import { syncSceneProfile } from './syncSceneProfile'

export function useHomeOnboarding(page: { focusQuickInput: () => void; reloadTags: () => Promise<void> }) {
  const route = useRoute()
  const router = useRouter()
  const auth = useAuthStore()
  return createHomeOnboarding({
    user: () => auth.user,
    guideQuery: () => route.query.guide,
    readSceneProfile: () => syncSceneProfile(),
    updateSettings: (merge) => auth.updateSettings(merge),
    replaceAddress: (to) => {
      replaceAddressNow(router, to)
      void router.replace(to)
    },
    openGuide: () => void router.push('/guide'),
    ...page,
  })
}
