// The resources of the shortcut tests.
#pragma once

#define IDR_KEYS_MASTER 4400
#define IDR_MAIN_KEYS 4401
#define IDR_AUX_KEYS 4402
#define IDR_EMPTY_KEYS 4403  // Has no resource.
#define IDR_BAD_KEYS 4404
#define IDR_KEYS_IMAGE 4405

#define ID_COMMENT 601
#define ID_UNCOMMENT 602
#define ID_CLOSE_CONTAINER 603
#define ID_NUDGE 604
